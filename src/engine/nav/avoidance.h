// Makes the WalkAgent on its node step aside for others, and lets others see it, while enabled.
// It bends a walk and may ease it a little, but never stops it, so no crowd can jam.
#pragma once

#include <cstdint>
#include <span>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace marrowfen {

class WalkAgent;

class Avoidance final : public Component {
public:
    // How far ahead an agent notices others.
    static constexpr float kReach = 5;

    // One agent as the others see it.
    struct Body {
        Avoidance* owner;
        Vec3 place;
        Vec3 heading;
        float radius;
        float priority;
        uint32_t layer;
        bool isMoving;
    };

    // Bit masks: it avoids those whose layer is in its collidesWith.
    uint32_t layer = 1;
    uint32_t collidesWith = ~0U;
    // 0 to 1: of two walkers, the one with the lower priority gives more of the way.
    float priority = 0.5F;

protected:
    void OnCreate() override;
    void OnDeactivate() override;

private:
    friend class Walking;

    Body GetBody();
    void StepAside(const Body& self, std::span<const Body* const> others) const;

    // On the same node, so it lives as long as this does.
    WalkAgent* _agent = nullptr;
};

}  // namespace marrowfen
