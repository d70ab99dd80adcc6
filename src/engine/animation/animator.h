// Plays the clips of a ClipSet on the nodes below its own: skeletons, doors, machines, vehicles and
// parts of the interface. Its clock runs while it is active, whether or not anything is drawn.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/clip_set.h"
#include "engine/content/resources.h"
#include "engine/render/poser.h"
#include "engine/scene/component.h"

namespace marrowfen {

class Rig;

class Animator : public Component, public Poser {
public:
    Animator();
    ~Animator() override;
    static void Describe(Fields<Animator>& fields);

    // Switches at once, so the queries below answer for the new clip. A looping clip that is
    // playing already plays on; any other starts over. Fails when there is no such clip.
    void Play(std::string_view clip);
    // Shows the clip at that many seconds, with no fade and no events on the way.
    void JumpTo(std::string_view clip, float seconds);
    // Empty when nothing plays.
    std::string_view ClipName() const { return _clip ? _clip->name : std::string_view(); }
    bool IsLooping() const { return _clip && _clip->loops; }
    // How many times over the clip has played: 1 at its end, and counting on from there.
    float NormalizedTime() const { return _clip ? static_cast<float>(_time / _clip->length) : 0; }
    // None when there is no such clip.
    std::optional<float> ClipLength(std::string_view clip) const;

    void SetSpeed(float speed) { _speed = speed; }

    // A parameter is 0 until it is set. The transitions read them in the next animation phase.
    void SetFloat(ParameterId parameter, float value);
    void SetInteger(ParameterId parameter, int value) {
        SetFloat(parameter, static_cast<float>(value));
    }
    void SetBool(ParameterId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    float Parameter(ParameterId parameter) const;

    // Calls back whenever this animator passes that time of the clip, for as long as `owner` lives.
    // A negative time is the clip's end.
    void AddEvent(std::string_view clip, float seconds, Component& owner,
                  std::function<void()> call);
    void RemoveEvents(std::string_view clip);

    // Brings the nodes up to date. An animator with `poseOnDemand` does so only here and before an
    // event, so whoever draws its nodes or reads a bone's place calls this first.
    void Pose();
    void ApplyPose() override { Pose(); }

protected:
    void OnCreate() override;

private:
    friend class AnimationSystem;

    struct AddedEvent {
        const Clip* clip;
        float time;
        Ref<Component> owner;
        std::function<void()> call;
    };

    void Advance(float seconds);
    void Enter(const Clip& clip);
    void FollowTransitions();
    float Rate() const;
    void RaiseEvents(double from);
    void RaiseBoundEvent(const Json& binding);

    const Clip* _clip = nullptr;
    // Seconds into the clip, not wrapped.
    double _time = 0;
    float _speed = 1;
    float _fadeLeft = 0;
    bool _poseOnDemand = false;
    bool _isPoseStale = false;
    // The clip has not been advanced yet, so an event at its very start is still due.
    bool _isAtStart = false;
    std::vector<std::pair<ParameterId, float>> _parameters;
    std::vector<AddedEvent> _addedEvents;
    const Clip* _fadingClip = nullptr;
    double _fadingTime = 0;
    Asset<ClipSet> _clips;
    std::unique_ptr<Rig> _rig;
};

}  // namespace marrowfen
