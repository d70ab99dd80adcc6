/*
 * Drives a car through one round trip: Init sends it from the start to the stop, OnTargetReached
 * parks it, and OnFrame waits and sends it home or reports it back. Both ends of the trip use the
 * state Stop, and the setter's current target tells them apart. On the way, RotationStep watches
 * the road and changes between the forward and the reverse gear. The straightening and the swing
 * share the one tween handle _turn.
 */
#include "world/cars/car.h"

#include <algorithm>

#include "core/global.h"
#include "engine/content/fields.h"
#include "engine/nav/destination_setter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame_time.h"

namespace marrowfen {
namespace {

constexpr const char* kRoadsIn = "InPoint Graph";
constexpr const char* kRoadsOut = "OutPoint Graph";
constexpr float kParkedSeconds = 5;
constexpr float kStraightenSeconds = 0.5F;
constexpr float kSwingSeconds = 1;
constexpr float kSwingBack = 5;
// Degrees: a road that points further back than this is taken in reverse, and a corner between the
// other two is one to swing round.
constexpr float kReverseAngle = 160;
constexpr float kMinSwingAngle = 1;
constexpr float kMaxSwingAngle = 120;

struct Gear {
    float speed;
    float acceleration;
    float rotationSpeed;
};
constexpr Gear kForwardGear{30, 300, 480};
// It hardly turns by itself in reverse; corners are left to SwingOut.
constexpr Gear kReverseGear{10, 30, 1};

}  // namespace

void Car::Describe(Fields<Car>& fields) {
    fields.Inherit<WalkAgent>().Field("liveries", &Car::_liveries);
}
MARROWFEN_COMPONENT(Car);

Car::Car() {
    SetReversing(false);
    radius = 2;
    cornerDistance = 4;
    slowdownDistance = 10;
}

void Car::OnCreate() {
    WalkAgent::OnCreate();
    _desSetter = &GetNode().Get<DestinationSetter>();
}

void Car::Init(Node& startTarget, Node& stopTarget) {
    // SwingOut leaves canMove off until its tween ends, so a car whose tween is stopped here must
    // have it put back on.
    _turn.Stop();
    canMove = true;
    if (IsReversing) {
        SetReversing(false);
    }
    if (!_liveries.empty()) {
        GetNode().GetInChildren<MeshRenderer>().SetSharedMaterial(Rng().Pick(_liveries));
    }
    startPositionTarget = &startTarget;
    stopPositionTarget = &stopTarget;
    State = CarState::In;
    // The position comes before the search, so that the road begins at the start target and not
    // where the last trip ended.
    GetNode().SetPosition(startTarget.Position());
    DriveTo(stopTarget, kRoadsIn);
    // A car from the pool still faces the way it left.
    if (const std::vector<Vec3>& road = GetPath().points; road.size() > 1) {
        GetNode().SetForward(road[1] - road[0]);
    }
}

void Car::release() {
    // With the targets gone OnFrame does nothing, which also ends the calls to onReturned.
    startPositionTarget = stopPositionTarget = nullptr;
}

void Car::DriveTo(Node& target, const char* graphName) {
    graph = graphName;
    _desSetter->SetTarget(&target);
    SearchPath();
}

void Car::OnFrame() {
    if (!startPositionTarget || !stopPositionTarget || State != CarState::Stop) {
        return;
    }
    // The setter points at the start target, so this stop is the one at home. The state stays
    // Stop, and the call repeats each frame until release or Init.
    if (stopPositionTarget != _desSetter->Target()) {
        onReturned(*this);
        return;
    }
    _stopTimer += Time::Delta();
    if (_stopTimer >= kParkedSeconds) {
        _stopTimer = 0;
        State = CarState::Out;
        DriveTo(*startPositionTarget, kRoadsOut);
    }
}

size_t Car::NearestPathPoint() const {
    const std::vector<Vec3>& road = GetPath().points;
    const auto nearer = [here = GetNode().Position()](Vec3 a, Vec3 b) {
        return glm::distance(a, here) < glm::distance(b, here);
    };
    // An empty road gives 0, which both callers turn away before they index it.
    return static_cast<size_t>(std::min_element(road.begin(), road.end(), nearer) - road.begin());
}

void Car::OnTargetReached() {
    State = CarState::Stop;
    const std::vector<Vec3>& road = GetPath().points;
    // Lines the car up with the last stretch it drove. At point 0 there is no stretch before it to
    // take a direction from.
    if (const size_t current = NearestPathPoint(); current > 0) {
        const Quat facing = LookRotation(road[current] - road[current - 1]);
        _turn =
            Tween::Rotate(GetNode(), facing, kStraightenSeconds).Eased(Ease::InOutSine).Play(*this);
    }
}

Quat Car::RotationStep(float slowdown, float seconds) {
    // The road is watched before the turn, so that a change of gear already counts in this step.
    // In reverse the car faces against its velocity and so moves tail first.
    if (canRotate && Velocity() != Vec3(0)) {
        WatchRoad();
    }
    return TurnedTowards(IsReversing ? -Velocity() : Velocity(), slowdown, seconds);
}

void Car::WatchRoad() {
    const std::vector<Vec3>& road = GetPath().points;
    const size_t current = NearestPathPoint();
    if (current + 1 >= road.size()) {
        return;
    }
    const Node& node = GetNode();
    const Vec3 onward = Normalized(Flattened(road[current + 1] - road[current]));
    if (IsReversing) {
        const Vec3 behind = current > 0 ? road[current] - road[current - 1] : node.Forward();
        const float bend = AngleBetween(LookRotation(Flattened(behind)), LookRotation(onward));
        // While backing, a 90 degree corner starts the swing, but a straight road of 0 degrees
        // does not.
        if (bend > kMinSwingAngle && bend < kMaxSwingAngle) {
            SwingOut(road[current], onward);
        }
    } else if (Global::LineCircleIntersection(node.Position(), road[current], road[current + 1],
                                              radius) >= 0 &&
               AngleBetween(node.Rotation(), LookRotation(onward)) > kReverseAngle) {
        SetReversing(true);
    }
}

void Car::SetReversing(bool reversing) {
    const Gear& gear = reversing ? kReverseGear : kForwardGear;
    IsReversing = reversing;
    maxSpeed = gear.speed;
    maxAcceleration = gear.acceleration;
    rotationSpeed = gear.rotationSpeed;
}

void Car::SwingOut(Vec3 corner, Vec3 onward) {
    canMove = false;
    // It ends 5 units short of the corner, facing it: with the corner at 0 and the road leading
    // towards +x, at x = -5. From there it drives forward through the corner.
    _turn = Tween::Rotate(GetNode(), LookRotation(onward), kSwingSeconds)
                .With(Tween::Move(GetNode(), corner - onward * kSwingBack, kSwingSeconds))
                .Eased(Ease::InOutSine)
                .ThenCall([this] {
                    SetReversing(false);
                    canMove = true;
                })
                .Play(*this);
}

}  // namespace marrowfen
