// Wanders in a room: a short walk towards a random place, then a pause.
#pragma once

#include "roles/steps/meta_event.h"

namespace marrowfen::RE::MetaEvents {

class IdleWalk final : public MetaEvent {
public:
    explicit IdleWalk(Role& role);

    void OnUpdate() override;
    void SetRandomPosition(Vec3 center, float radius = kDefaultRadius);

private:
    static constexpr float kDefaultRadius = 5;

    void Walk();
    void Stand();

    Vec3 _center{0};
    float _radius = kDefaultRadius;
    // The seconds left of the walk or the pause.
    float _timer = 0;
};

}  // namespace marrowfen::RE::MetaEvents
