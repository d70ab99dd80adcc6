#include "engine/nav/avoidance.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/nav/walk_agent.h"
#include "engine/nav/walk_mesh.h"
#include "engine/nav/walking.h"

namespace marrowfen {
namespace {

// Shoulders and luggage reach past an agent's radius.
constexpr float kElbowRoom = 0.5F;
constexpr float kMaxSidestep = 2.2F;
// Someone this near the line ahead counts as dead ahead.
constexpr float kDeadAhead = 0.1F;
// Where the ground is tried before stepping aside.
constexpr float kProbeDistance = 1.5F;
// The share of its speed that a walker keeps while on the heels of another. It strings a crowd out.
constexpr float kHangingBack = 0.7F;
constexpr float kSameWayCosine = 0.7F;

bool IsOnHeelsOf(const Avoidance::Body& self, const Avoidance::Body& other) {
    const Vec3 offset = other.place - self.place;
    const float gap = self.radius + other.radius + kElbowRoom;
    // Measured along both headings, so that of two walkers only one is behind.
    const float lead = glm::dot(offset, self.heading + other.heading);
    return other.isMoving && glm::dot(offset, offset) < gap * gap &&
           glm::dot(self.heading, other.heading) > kSameWayCosine &&
           (lead > 0 || (lead == 0 && &other < &self));
}

}  // namespace

MARROWFEN_COMPONENT(Avoidance);

void Avoidance::OnCreate() {
    _agent = &GetNode().Get<WalkAgent>();
    Shared<Walking>().Add(*this);
}

void Avoidance::OnDeactivate() {
    if (_agent) {
        _agent->_wantedSidestep = Vec3(0);
        _agent->_restraint = 1;
    }
}

Avoidance::Body Avoidance::GetBody() {
    const bool isMoving = _agent->canMove && !_agent->_hasArrived;
    const Vec3 place = isMoving ? _agent->_track + _agent->_sidestep : GetNode().Position();
    return {this, place, _agent->_heading, _agent->radius, priority, layer, isMoving};
}

void Avoidance::StepAside(const Body& self, std::span<const Body* const> others) const {
    const Vec3 right = glm::cross(kUp, self.heading);
    const float current = glm::dot(_agent->_sidestep, right);
    float nearest = kReach;
    float wanted = 0;
    for (const Body* other : others) {
        const Vec3 offset = other->place - _agent->_track;
        const float ahead = glm::dot(offset, self.heading);
        const float side = glm::dot(offset, right);
        const float gap = self.radius + other->radius + kElbowRoom;
        const bool isInTheWay = std::abs(side) < gap || std::abs(side - current) < gap;
        if ((other->layer & collidesWith) == 0 || ahead < -gap || ahead >= nearest || !isInTheWay) {
            continue;
        }
        nearest = ahead;
        // Oncoming walkers both keep right; two that walk in step part by their order.
        const bool isInStep = other->isMoving && glm::dot(other->heading, self.heading) > 0;
        const bool passesRight =
            std::abs(side - current) < kDeadAhead ? !isInStep || &self < other : side < current;
        const float total = priority + other->priority;
        const float share = other->isMoving && total > 0 ? other->priority / total : 1;
        wanted = Lerp(current, passesRight ? side + gap : side - gap, share);
    }
    const bool hangsBack = std::any_of(others.begin(), others.end(), [&](const Body* other) {
        return (other->layer & collidesWith) != 0 && IsOnHeelsOf(self, *other);
    });
    _agent->_restraint = hangsBack ? kHangingBack : 1;
    const Vec3 sidestep = right * std::clamp(wanted, -kMaxSidestep, kMaxSidestep);
    const bool hasRoom =
        wanted == 0 || !_agent->constrainInsideGraph ||
        Shared<WalkMesh>().IsOpen(_agent->_track + self.heading * kProbeDistance + sidestep);
    _agent->_wantedSidestep = hasRoom ? sidestep : Vec3(0);
}

}  // namespace marrowfen
