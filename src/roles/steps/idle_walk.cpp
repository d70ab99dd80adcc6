/*
 * Runs a walk and then a pause on one countdown, which OnUpdate turns into the end of either.
 */
#include "roles/steps/idle_walk.h"

#include "engine/scene/frame_time.h"
#include "roles/role.h"
#include "world/paths/path_manager.h"

namespace marrowfen::RE::MetaEvents {
namespace {

constexpr float kLongestWalk = 1;
constexpr float kStandTime = 2;

// Draws from the enclosing cube until a point falls inside the sphere; starting at (1, 1, 1),
// whose square is 3, forces the first draw.
Vec3 InsideUnitSphere() {
    Vec3 point(1);
    while (glm::dot(point, point) > 1) {
        for (int axis = 0; axis < 3; ++axis) {
            point[axis] = Rng().Range(-1.0F, 1.0F);
        }
    }
    return point;
}

}  // namespace

IdleWalk::IdleWalk(Role& role) : MetaEvent(role) {
    _stepActions = {[this] { Walk(); }, [this] { Stand(); }};
}

void IdleWalk::SetRandomPosition(Vec3 center, float radius) {
    _center = center;
    _radius = radius;
}

void IdleWalk::OnUpdate() {
    _timer -= Time::Delta();
    // Time up counts as arrival too, so a walk still under way after one second gives way to the
    // pause.
    if (_timer < 0) {
        OnTargetReached();
        SetStepCompleted();
    }
    MetaEvent::OnUpdate();
}

void IdleWalk::Walk() {
    isCanStop = true;
    _timer = kLongestWalk;
    const Vec3 goal = _center + Flattened(InsideUnitSphere() * _radius);
    WalkAlong(PathManager::GetABPath(_role.Position(), goal));
}

void IdleWalk::Stand() {
    _timer = kStandTime;
    _role.m_FSM.TransitionToState(FSM::StateName::Idle);
}

}  // namespace marrowfen::RE::MetaEvents
