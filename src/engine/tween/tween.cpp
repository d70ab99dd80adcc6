/*
 * Turns the tracks of a Tween into motion. Play copies the description into a PlayingTween held by
 * the shared Tweens system, which advances it by the frame time and drops it once it has stopped
 * or its owner is gone. A handle has only a weak pointer and keeps nothing alive. A track reads
 * its starting value when its time comes, so a chained change picks up what the one before it
 * left.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

class PlayingTween {
public:
    PlayingTween(Tween tween, Component& owner)
        : _tween(std::move(tween)), _owner(&owner), _states(_tween._tracks.size()) {}

    bool IsPlaying() const { return !_stopped && _owner; }
    void Stop() { _stopped = true; }
    // Adding the whole length to the time already elapsed brings the tracks to their ends. The
    // loop flag must be cleared first, or that time would be folded back and the tween would go
    // on.
    void Complete() {
        _tween._backAndForth = false;
        Advance(_tween._seconds);
    }

    void Advance(float seconds) {
        // A sum of frame times may fall a hair short of the length it stands for.
        constexpr double kTimeSlack = 1e-4;
        _elapsed += seconds;
        const double length = _tween._seconds;
        const bool loops = _tween._backAndForth && length > 0;
        // Folds the time into a way there and a way back. With a length of 2, an elapsed 3 gives 2
        // - |3 - 2| = 1, halfway back.
        const double time = loops ? length - std::abs(std::fmod(_elapsed, 2 * length) - length)
                                  : _elapsed + kTimeSlack;
        const bool sound = Guarded("a tween", [&] {
            // IsPlaying is asked before each track, because a track's call may stop this tween or
            // destroy its owner.
            for (size_t i = 0; i < _states.size() && IsPlaying(); ++i) {
                Show(_tween._tracks[i], _states[i], time);
            }
        });
        _stopped |= !sound || (!loops && time >= length);
    }

private:
    struct TrackState {
        Tween::Apply apply;
        float share = -1;
    };

    static void Show(const Tween::Track& track, TrackState& state, double time) {
        // Only a track that has not begun is skipped. One that has begun is still shown before its
        // start, at share 0, so a loop running backwards returns it fully.
        if (!state.apply && time < track.start) {
            return;
        }
        // A track of no length is at 1 from its start on, which keeps 0 / 0 out of the division.
        const float share = time >= track.start + track.seconds
                                ? 1
                                : Clamp01(static_cast<float>(time - track.start) / track.seconds);
        if (!state.apply) {
            state.apply = track.begin();
        }
        // The initial -1 is no real share, so the first one is applied. An unchanged share is not
        // applied again, so a finished track leaves its target free for later ones.
        if (std::exchange(state.share, share) != share) {
            state.apply(Eased(track.ease, share));
        }
    }

    Tween _tween;
    Ref<Component> _owner;
    std::vector<TrackState> _states;
    double _elapsed = 0;
    bool _stopped = false;
};

namespace {

class Tweens : public System {
public:
    Tweens() : System(Phase::Tweens) {}

    void Add(std::shared_ptr<PlayingTween> playing) { _playing.push_back(std::move(playing)); }

private:
    void Step() override {
        // By index, and no further than now: a tween's call may play more.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (size_t i = 0, count = _playing.size(); i < count; ++i) {
            // The vector may be reallocated during this call, but the tween itself stays put
            // behind its shared pointer.
            _playing[i]->Advance(Time::Delta());
        }
        std::erase_if(_playing, [](const auto& playing) { return !playing->IsPlaying(); });
    }

    std::vector<std::shared_ptr<PlayingTween>> _playing;
};

// Unlike Lerp, this lets a curve overshoot.
Vec3 Blend(Vec3 from, Vec3 to, float share) {
    // Returning the end itself at 1 keeps rounding out of the final value.
    return share == 1 ? to : from + (to - from) * share;
}

Quat Blend(Quat from, Quat to, float share) {
    return Lerp(from, to, share);
}

}  // namespace

bool TweenHandle::IsPlaying() const {
    const auto playing = _playing.lock();
    return playing && playing->IsPlaying();
}

void TweenHandle::Stop() const {
    if (const auto playing = _playing.lock()) {
        playing->Stop();
    }
}

void TweenHandle::Complete() const {
    if (const auto playing = _playing.lock()) {
        playing->Complete();
    }
}

Tween Tween::Beginning(float seconds, std::function<Apply()> begin) {
    Tween tween;
    // A negative length counts as 0.
    tween._seconds = std::max(seconds, 0.0F);
    tween._tracks.push_back({0, tween._seconds, Ease::OutQuad, std::move(begin)});
    return tween;
}

Tween Tween::Over(float seconds, Apply apply) {
    return Beginning(seconds, [apply = std::move(apply)] { return apply; });
}

template <class T>
Tween Tween::OfNode(Node& node, T (Node::*get)() const, void (Node::*set)(T), T end,
                    float seconds) {
    // The start is read here, when the change begins, and not when the Tween is built. If the node
    // is gone by then, `end` merely fills the place, since the inner call checks the node again.
    return Beginning(seconds, [target = Ref(&node), get, set, end]() -> Apply {
        const T start = target ? (*target.*get)() : end;
        return [target, set, start, end](float share) {
            if (target) {
                (*target.*set)(Blend(start, end, share));
            }
        };
    });
}

Tween Tween::Move(Node& node, Vec3 worldPosition, float seconds) {
    return OfNode(node, &Node::Position, &Node::SetPosition, worldPosition, seconds);
}

Tween Tween::Rotate(Node& node, Quat worldRotation, float seconds) {
    return OfNode(node, &Node::Rotation, &Node::SetRotation, worldRotation, seconds);
}

Tween Tween::RotateLocal(Node& node, Quat localRotation, float seconds) {
    return OfNode(node, &Node::LocalRotation, &Node::SetLocalRotation, localRotation, seconds);
}

Tween Tween::Scale(Node& node, Vec3 localScale, float seconds) {
    return OfNode(node, &Node::LocalScale, &Node::SetLocalScale, localScale, seconds);
}

Tween& Tween::Eased(Ease ease) {
    for (Track& track : _tracks) {
        track.ease = ease;
    }
    return *this;
}

Tween& Tween::Delayed(float seconds) {
    for (Track& track : _tracks) {
        track.start += seconds;
    }
    // Shifted along with the tracks, so that a following With still starts beside the delayed
    // part.
    _lastStart += seconds;
    _seconds += seconds;
    return *this;
}

Tween& Tween::Then(const Tween& next) {
    _lastStart = _seconds;
    return With(next);
}

// The wait becomes the part chained last, so With after it runs during the wait and Then after its
// end.
Tween& Tween::ThenWait(float seconds) {
    _lastStart = _seconds;
    _seconds += seconds;
    return *this;
}

Tween& Tween::ThenCall(std::function<void()> call) {
    return Then(Over(0, [call = std::move(call)](float) { call(); }));
}

// After a part of 0.5 seconds and Then with one of 0.3, the last start is 0.5. A part of 1 second
// added here runs from 0.5 to 1.5, and the length grows from 0.8 to 1.5. The last start stays, so
// several calls in a row all run side by side. The other's BackAndForth is not taken over.
Tween& Tween::With(const Tween& other) {
    for (const Track& track : other._tracks) {
        _tracks.emplace_back(track).start += _lastStart;
    }
    _seconds = std::max(_seconds, _lastStart + other._seconds);
    return *this;
}

Tween& Tween::BackAndForth() {
    _backAndForth = true;
    return *this;
}

TweenHandle Tween::Play(Component& owner) const {
    auto playing = std::make_shared<PlayingTween>(*this, owner);
    TweenHandle handle;
    handle._playing = playing;
    Shared<Tweens>().Add(std::move(playing));
    return handle;
}

}  // namespace marrowfen
