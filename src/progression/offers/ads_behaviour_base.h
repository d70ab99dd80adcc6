// The base of the advert vehicles. One waits out its cool-down, arrives, stands with its offer
// until the "AD" pop-up has closed, and leaves. It is on the first child of its template, and lasts
// for the whole run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/constants/ids.h"
#include "core/constants/kinds.h"
#include "engine/scene/node.h"

namespace marrowfen {

class Animator;
class BoxCollider;

class AdsBehaviourBase : public Component {
public:
    // Where it stands on one campus.
    struct Stand {
        static void Describe(Fields<Stand>& fields);

        MapID map = MapID::Default;
        Vec3 position{0};
    };

    static void Describe(Fields<AdsBehaviourBase>& fields);

    virtual void Init(Node& content);
    // To its stand on the current campus.
    void ResetPosition();
    // The next arrival is delayTime from now.
    void StartDelay();
    // Ignores a value that is not above 0.
    void ReSetDelayTime(float value);

    virtual void PlayIn() = 0;
    virtual void PlayOut() { ShowOffer(false); }
    // It was tapped.
    void OnSelect();

protected:
    // The values of the animator's "Status" that begin a drive's or a flight's two clips.
    static constexpr int kArriving = 1;
    static constexpr int kLeaving = 2;
    static constexpr float kClipEnd = -1;

    virtual void AddAniEvent();
    virtual void Arrive();

    void AddEvent(const std::string& clip, float seconds, std::function<void()> call);
    void SetStatus(int status) const;

    // The template's root.
    Ref<Node> tran;
    Ref<Animator> ani;
    std::string aniArriveName;
    // The leaving clip.
    std::string levelAniName;

private:
    void ShowOffer(bool shown) const;

    float delayTime = 0;
    AdsBehaviourTypeEnum behaviourType = AdsBehaviourTypeEnum::None;
    Vec3 startPos{0};
    Quat startRotation = kNoRotation;
    std::vector<Stand> _startPos;
    Ref<BoxCollider> collider;
    Ref<Node> arriveParticle;
    RoutineHandle _delay;
};

}  // namespace marrowfen
