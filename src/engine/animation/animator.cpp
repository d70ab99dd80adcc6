/*
 * Moves each active animator on once per animation phase: transitions are followed first, then the
 * clip's time advances, then the events it passed are raised, and last the nodes are posed, unless
 * that is left to demand. `Enter` is the one way a clip becomes current, and it restarts the clock
 * and sets up the fade. Changes to the clip or its time only mark the pose stale; `Pose` does the
 * work and clears the mark.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/rig.h"
#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

class AnimationSystem : public System {
public:
    AnimationSystem() : System(Phase::Animation) {}

    ComponentList<Animator> animators;

private:
    void Step() override {
        const float seconds = Time::Delta();
        animators.ForEachActive([seconds](Animator& animator) { animator.Advance(seconds); });
    }
};

namespace {

// A gait never quite freezes, even when its walker is held up.
constexpr float kSlowestPace = 0.4F;

float TimeWithin(const Clip& clip, double time) {
    return static_cast<float>(clip.loops ? std::fmod(time, clip.length) : time);
}

// Whether a moment of the clip lies after `from` and not after `to`.
bool IsPassed(const Clip& clip, float moment, double from, double to) {
    // Finds the last lap on which the moment has come up. With a length of 2 and a moment of 0.5,
    // a step from 4.2 to 4.6 gives 2 laps and thus 4.5, which is passed. A step over several laps
    // still counts once.
    const double laps = clip.loops ? std::max(0.0, std::floor((to - moment) / clip.length)) : 0;
    const double latest = moment + laps * clip.length;
    return from < latest && latest <= to;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields<Animator>& fields) {
    fields.Field("clips", &Animator::_clips)
        .Field("speed", &Animator::_speed)
        .Field("poseOnDemand", &Animator::_poseOnDemand);
}
MARROWFEN_COMPONENT(Animator);

void Animator::OnCreate() {
    if (!_clips) {
        Fail("an animator needs its clips");
    }
    // A parent's creation step comes first, and may have chosen a clip.
    if (!_clip && _clips->Initial()) {
        Enter(*_clips->Initial());
    }
    Shared<AnimationSystem>().animators.Add(*this);
}

void Animator::Play(std::string_view clip) {
    const Clip& next = _clips->At(clip);
    if (&next != _clip || !next.loops) {
        Enter(next);
    }
}

void Animator::JumpTo(std::string_view clip, float seconds) {
    Enter(_clips->At(clip));
    _time = seconds;
    _fadeLeft = 0;
    // Makes the next step start from `_time` instead of -1, which leaves out the events up to and
    // including this moment.
    _isAtStart = false;
    Pose();
}

void Animator::Enter(const Clip& clip) {
    // A clip that was never shown has nothing to fade from; a fade under way keeps its source.
    if (_clip && !_isAtStart) {
        _fadingClip = _clip;
        // The old clip stays at this moment while it fades; its time does not run on.
        _fadingTime = _time;
    }
    _fadeLeft = _fadingClip ? clip.fade : 0;
    _clip = &clip;
    _time = 0;
    _isAtStart = true;
    _isPoseStale = true;
}

std::optional<float> Animator::ClipLength(std::string_view clip) const {
    const Clip* found = _clips->Find(clip);
    return found ? std::optional(found->length) : std::nullopt;
}

void Animator::SetFloat(ParameterId parameter, float value) {
    for (auto& [id, held] : _parameters) {
        if (id == parameter) {
            held = value;
            return;
        }
    }
    _parameters.emplace_back(parameter, value);
}

float Animator::Parameter(ParameterId parameter) const {
    for (const auto& [id, held] : _parameters) {
        if (id == parameter) {
            return held;
        }
    }
    return 0;
}

void Animator::AddEvent(std::string_view clip, float seconds, Component& owner,
                        std::function<void()> call) {
    const Clip& target = _clips->At(clip);
    const float time = seconds < 0 ? target.length : std::min(seconds, target.length);
    _addedEvents.push_back({&target, time, &owner, std::move(call)});
}

void Animator::RemoveEvents(std::string_view clip) {
    std::erase_if(_addedEvents,
                  [clip](const AddedEvent& event) { return event.clip->name == clip; });
}

void Animator::Advance(float seconds) {
    if (!_clip) {
        return;
    }
    FollowTransitions();
    // The start of a span is excluded, so an event at 0 is only passed from below 0.
    const double from = _isAtStart ? -1 : _time;
    // Judged before the time moves, so the step that crosses the end still renews the pose: with a
    // length of 1, going from 0.95 to 1.05 shows the last keys.
    const bool isMoving = (_clip->loops || _time < _clip->length) && !_clip->tracks.empty();
    _isPoseStale |= isMoving || _fadeLeft > 0;
    _isAtStart = false;
    _time += seconds * Rate();
    _fadeLeft = std::max(0.0F, _fadeLeft - seconds);
    if (!_clip->events.empty() || !_addedEvents.empty()) {
        RaiseEvents(from);
    }
    if (!_poseOnDemand) {
        Pose();
    }
}

void Animator::FollowTransitions() {
    for (const Clip::Transition& transition : _clip->transitions) {
        const float value = transition.parameter ? Parameter(*transition.parameter) : 0;
        if (value >= transition.least && value <= transition.most &&
            (!transition.waitsForEnd || _time >= _clip->length)) {
            Enter(*transition.to);
            // One transition a step, the first that fits. The loop is still over the rules of the
            // clip just left, so it must not go on.
            return;
        }
    }
}

float Animator::Rate() const {
    if (!_clip->pace) {
        return _speed;
    }
    const float matched = Parameter(_clip->pace->parameter) / _clip->pace->speed;
    // With a pace speed of 2, a parameter of 1.5 gives 0.75, while 0.2 gives 0.1 and is raised to
    // 0.4. `_speed` is the upper limit, so a speed of 0 still stops the clip.
    return std::min(_speed, std::max(matched, kSlowestPace));
}

void Animator::RaiseEvents(double from) {
    // Gathered first, since a call may change the clip or the list.
    std::vector<AddedEvent> due;
    for (const Clip::Event& event : _clip->events) {
        if (IsPassed(*_clip, event.time, from, _time)) {
            const auto raise = [this, &event] { RaiseBoundEvent(event.binding); };
            due.push_back({_clip, event.time, this, raise});
        }
    }
    for (const AddedEvent& event : _addedEvents) {
        if (event.clip == _clip && IsPassed(*_clip, event.time, from, _time)) {
            due.push_back(event);
        }
    }
    for (const AddedEvent& event : due) {
        // Asked only now, since an earlier call may have ended the owner's life.
        if (event.owner) {
            Pose();
            Guarded("a clip's event", event.call);
        }
    }
}

void Animator::RaiseBoundEvent(const Json& binding) {
    Node* root = &GetNode();
    while (root->Parent()) {
        root = root->Parent();
    }
    ReadAs<Signal<>>(binding, {.owner = this, .root = root, .source = _clip->name}).Emit();
}

void Animator::Pose() {
    // The mark is set only when there is a clip, so `_clip` is not null below.
    if (!std::exchange(_isPoseStale, false)) {
        return;
    }
    if (!_rig) {
        _rig = std::make_unique<Rig>(*_clips, GetNode());
    }
    _rig->Take(*_clip, TimeWithin(*_clip, _time));
    if (_fadeLeft > 0) {
        // Time is left only if the new clip has a fade above 0 and there is a clip to fade from.
        // With 0.3 of 0.4 seconds left, the old clip weighs 0.75.
        _rig->Mix(*_fadingClip, TimeWithin(*_fadingClip, _fadingTime), _fadeLeft / _clip->fade);
    }
    _rig->Apply();
}

}  // namespace marrowfen
