// One step of a tutorial sequence. The manager makes every step once and keeps it for the whole
// run; a step that is over calls the manager's nextStep.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/routine/routine.h"

namespace marrowfen::Guide {

// Spelt as the guide table spells them: Flow is a step in which the camera follows something.
enum class GuideType { Defalut, Dialog, Flow, Touch };

// The arguments of a step's row.
using StepData = std::vector<std::string>;

// How often a step looks whether what it waits for has happened.
inline constexpr float kPollSeconds = 0.1F;

class GuideBase {
public:
    virtual ~GuideBase() = default;

    // A tap anywhere while the step is active, in pixels from the bottom left.
    virtual void Input(Vec2 /*touchPosition*/) {}
    // An override prepares the step and then awaits this, which activates it and runs Wait.
    virtual Routine StartUp();
    virtual void Finish() { _isActive = false; }
    // Where the player is asked to tap, once a tap there would count.
    virtual std::optional<Vec2> AwaitedTap() const { return std::nullopt; }

    bool IsActive() const { return _isActive; }

protected:
    virtual Routine Wait();

private:
    bool _isActive = false;
};

}  // namespace marrowfen::Guide
