// Runs the tutorial's sequences on its own canvas, above the game. It is made after that canvas and
// lives for the whole run. The save's guideStepId names the sequence that runs or is due next.
#pragma once

#include <map>
#include <memory>

#include "core/constants/kinds.h"
#include "core/mono_singleton.h"
#include "progression/tutorial/guide_base.h"

namespace marrowfen {

class Canvas;
class GuideFinger;
class Text;
class TutorialLink;

class GuideManager final : public MonoSingleton<GuideManager> {
public:
    using GuideId = marrowfen::GuideId;

    // What app/ connects the lower folders to. It never creates the manager.
    static std::unique_ptr<TutorialLink> MakeLink();

    // The saved sequence has begun, or there is none.
    bool IsStart() const { return _isStart; }
    bool IsRunning() const { return _isRunning; }
    // Where the finger points, in pixels from the bottom left, once a tap there would count.
    std::optional<Vec2> AwaitedTap() const;
    // The place of the current step in its sequence.
    size_t StepIndex() const { return _stepIdx; }

    // Starts the sequence that goes with the occasion, if it is due and the player is not busy.
    void TriggerGuideInGame(GuideId guideType);
    // Ends the current step. After a sequence's last, the one with the next id follows, if any.
    void nextStep();

    // The parts of the canvas, for the steps. The model is the presenter.
    Ref<Canvas> GuideCanvas;
    Ref<Node> Model;
    Ref<Node> Dialog;
    Ref<Node> Continue;
    Ref<Text> DialogText;
    Ref<GuideFinger> Finger;
    // A line that is marked "Pause" is showing.
    bool IsPause = false;

private:
    struct Step {
        std::unique_ptr<Guide::GuideBase> guide;
        Guide::StepData goal;
        // Its goal was met when the sequence began.
        bool isSkipped = false;
    };

    void Init() override;
    void FindParts();
    void OnFirstFrame() override { Start(ResumeSavedSequence()); }
    Routine ResumeSavedSequence();
    bool IsCovered() const;
    void OnTap(Vec2 position) const;

    void TriggerFunctionGuide(int id);
    void SetRunning(bool running);
    void startUp();
    void StartStep();
    // The sequence runs, but says nothing until the journey's screen has gone: at once when none
    // shows.
    Routine StartStepOnArrival();
    void CompleteSequence();
    // Null unless a step is taking taps.
    Guide::GuideBase* ActiveGuide() const;

    std::map<int, std::vector<Step>> _guideDic;
    size_t _stepIdx = 0;
    bool _isStart = false;
    bool _isRunning = false;
};

// A routine of each campus's start: welcomes the player to the second campus.
Routine ChangeMapGuide();

}  // namespace marrowfen
