// A Tween describes changes over time. It is a plain value, built by chaining, and does nothing
// until it is played:
//
//     _slide = Tween::Move(node, there, 0.5F).Eased(Ease::InOutSine)
//                  .With(Tween::Scale(node, Vec3(2), 0.5F))
//                  .ThenWait(1)
//                  .ThenCall([this] { Done(); })
//                  .Play(*this);
//
// A playing tween ends with its owner. Unlike a routine it goes on while the owner is inactive.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/tween/ease.h"

namespace marrowfen {

class Component;
class Node;
class PlayingTween;

// Names one playing tween. An empty handle, like one whose tween has ended, is not playing.
class TweenHandle {
public:
    bool IsPlaying() const;
    // Leaves things where they are; calls that were still to come are not made.
    void Stop() const;
    // Jumps to the end, making those calls.
    void Complete() const;

private:
    friend class Tween;

    std::weak_ptr<PlayingTween> _playing;
};

class Tween {
public:
    // Shows the change at a share of its way: 0 at its start, 1 at its end.
    using Apply = std::function<void(float share)>;

    // Nothing yet: the start of a sequence.
    Tween() = default;

    // Changes run along Ease::OutQuad unless told otherwise.
    static Tween Over(float seconds, Apply apply);

    // From whatever `get` gives when the change begins.
    template <class T, class Get, class Set>
    static Tween To(Get get, Set set, T end, float seconds) {
        return Beginning(seconds, [=]() -> Apply {
            return [=, start = T(get())](float share) {
                set(share == 1 ? end : T(start + (end - start) * share));
            };
        });
    }

    // These hold their node by Ref, and leave a destroyed one alone.
    static Tween Move(Node& node, Vec3 worldPosition, float seconds);
    static Tween Rotate(Node& node, Quat worldRotation, float seconds);
    static Tween RotateLocal(Node& node, Quat localRotation, float seconds);
    static Tween Scale(Node& node, Vec3 localScale, float seconds);

    // Both concern every change chained so far.
    Tween& Eased(Ease ease);
    Tween& Delayed(float seconds);

    // After everything so far.
    Tween& Then(const Tween& next);
    Tween& ThenWait(float seconds);
    Tween& ThenCall(std::function<void()> call);
    // Beside the part that was chained last.
    Tween& With(const Tween& other);

    // Plays forwards and backwards for ever.
    Tween& BackAndForth();

    TweenHandle Play(Component& owner) const;

private:
    friend class PlayingTween;

    struct Track {
        float start;
        float seconds;
        Ease ease;
        std::function<Apply()> begin;
    };

    static Tween Beginning(float seconds, std::function<Apply()> begin);
    template <class T>
    static Tween OfNode(Node& node, T (Node::*get)() const, void (Node::*set)(T), T end,
                        float seconds);

    std::vector<Track> _tracks;
    float _lastStart = 0;
    float _seconds = 0;
    bool _backAndForth = false;
};

}  // namespace marrowfen
