// The walking agent of a character, on the same node as its Role.
#pragma once

#include "engine/nav/avoidance.h"
#include "engine/nav/walk_agent.h"

namespace marrowfen {

class Role;

class CustomAI final : public WalkAgent {
public:
    float CurrentSpeed() const { return glm::length(Velocity()); }
    // The zero vector stands for no destination.
    bool HasDestination() const { return destination != Vec3(0); }

    // These do nothing for a character without an avoidance controller.
    void SetAvoidance(bool isOn) const;
    // It is seen by, and avoids, only those on the same layer.
    void SetAvoidanceLayer(uint32_t layer) const;
    void SetAvoidancePriority(float priority) const;

    Ref<Avoidance> RController;

private:
    void OnCreate() override;
    void OnTargetReached() override;

    Ref<Role> m_role;
};

}  // namespace marrowfen
