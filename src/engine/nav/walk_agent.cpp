/*
 * Walks a node along a path by sending a lead point ahead on the polyline and pulling the track
 * after it, which rounds off corners. The node stands at the track plus a sidestep, which eases
 * towards the wanted one. SetPath resets track, lead and sidestep together. Step first renews the
 * path if the node was moved from outside or the mesh changed under a searched path, then lets
 * MovementStep update speed, track, sidestep and rotation in that order.
 */
#include "engine/nav/walk_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/nav/point_graph.h"
#include "engine/nav/walk_mesh.h"
#include "engine/nav/walking.h"

namespace marrowfen {
namespace {

// Sideways speed as a share of the forward speed.
constexpr float kSidestepRate = 0.45F;
// A sidestep shrinks to this share of the way left, so that every walk ends on its goal.
constexpr float kSidestepPerRemaining = 0.4F;
// What is left of a sidestep that would leave the mesh, now or within so many seconds.
constexpr float kSidestepRetreat = 0.8F;
constexpr float kSidestepForesight = 0.08F;
// Well within the mesh's clearance of walls.
constexpr float kHarmlessSidestep = 0.1F;
// Below this slowdown the agent no longer turns.
constexpr float kTurningSlowdown = 0.3F;
constexpr float kFacingCosine = 0.99999F;

Vec3 Limited(Vec3 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

}  // namespace

void WalkAgent::Describe(Fields<WalkAgent>& fields) {
    fields.Field("maxSpeed", &WalkAgent::maxSpeed);
}
MARROWFEN_COMPONENT(WalkAgent);

void WalkAgent::OnCreate() {
    Shared<Walking>().Add(*this);
}

void WalkAgent::SetPath(Path path) {
    // Read before the path is moved from. An empty path throws here, with the current walk still
    // untouched.
    _lead = Flattened(path.points.at(0));
    _path = std::move(path);
    _meshVersion = Shared<WalkMesh>().Version();
    _hasArrived = false;
    _nextPoint = 1;
    _leadRemaining = _path.Length();
    _track = Flattened(GetNode().Position());
    _sidestep = _wantedSidestep = Vec3(0);
    _leftAt = GetNode().LocalPosition();
    // The nearest point of a road may lie behind the agent already.
    if (_path.points.size() > 1) {
        const Vec3 first = Flattened(_path.points[1]) - _lead;
        // Starts the lead level with the agent. On a first leg from x 0 to x 10, an agent at x 3,
        // z 2 gets its lead at x 3. An agent behind the start gives a negative distance, which
        // moves nothing, and the minimum keeps the lead on the first leg.
        AdvanceLead(std::min(glm::dot(_track - _lead, Normalized(first)), glm::length(first)));
    }
}

void WalkAgent::SearchPath() {
    SetPath(PathTo(destination));
}

Path WalkAgent::PathTo(Vec3 goal) const {
    const Vec3 from = GetNode().Position();
    return graph.empty() ? Shared<WalkMesh>().FindPath(from, goal)
                         : PointGraph::Named(graph).FindPath(from, goal);
}

float WalkAgent::RemainingDistance() const {
    return _hasArrived ? 0 : _leadRemaining + glm::distance(_track, _lead);
}

void WalkAgent::Step(float seconds, int meshVersion) {
    if (!canMove || _hasArrived) {
        // The next walk starts from rest, while SetPath in the middle of a walk keeps the speed.
        _speed = 0;
        _velocity = Vec3(0);
        return;
    }
    // Compared in the parent's space, so a parent that carries the agent along does not count as
    // moving it.
    const bool wasMoved = GetNode().LocalPosition() != _leftAt;
    if (_path.kind == Path::Kind::Searched) {
        if (wasMoved || (graph.empty() && meshVersion != _meshVersion)) {
            // Heads for the end of the current path, not for destination, which may have been
            // changed since without a new search.
            SetPath(PathTo(_path.End()));
        }
    } else if (wasMoved) {
        SetPath(Path::Straight(GetNode().Position(), _path.End()));
    }
    MovementStep(seconds);
}

void WalkAgent::MovementStep(float seconds) {
    const float remaining = RemainingDistance();
    // With a slowdownDistance of 4 and 1 left, the root of 1/4 gives half speed. A
    // slowdownDistance of 0 never divides, as no remaining distance is below it.
    const float slowdown =
        remaining < slowdownDistance ? std::sqrt(remaining / slowdownDistance) : 1;
    const float change = maxAcceleration * seconds;
    _speed += std::clamp(maxSpeed * slowdown * _restraint - _speed, -change, change);

    // Short strides keep a long frame from cutting a corner.
    const Vec3 before = _track + _sidestep;
    // A way of 1.2 with a cornerDistance of 0.5 is walked in strides of 0.5, 0.5 and 0.2. The
    // cornerDistance must be above zero, or the loop would not end.
    for (float left = _speed * seconds; left > 0; left -= cornerDistance) {
        const float stride = std::min(left, cornerDistance);
        // Tops up the lead so that, on a straight, it is still cornerDistance ahead after the
        // stride.
        AdvanceLead(cornerDistance + stride - glm::distance(_track, _lead));
        _heading = Normalized(_lead - _track);
        // At the end of the path the lead stands still, and the limit stops the track on it
        // instead of beyond.
        _track += Limited(_lead - _track, stride);
    }
    UpdateSidestep(remaining, seconds);
    _velocity = (_track + _sidestep - before) / seconds;

    Node& node = GetNode();
    node.SetPosition(_track + _sidestep);
    // Read back from the node, so that rounding between world and local space does not look like a
    // move from outside in the next Step.
    _leftAt = node.LocalPosition();
    node.SetRotation(RotationStep(slowdown, seconds));
    if (RemainingDistance() <= endReachedDistance) {
        // Set before the call, so that a handler which starts a new path clears it again.
        _hasArrived = true;
        OnTargetReached();
    }
}

void WalkAgent::AdvanceLead(float distance) {
    while (distance > 0 && _nextPoint < _path.points.size()) {
        const Vec3 toNext = Flattened(_path.points[_nextPoint]) - _lead;
        const float length = glm::length(toNext);
        // A repeated point has length 0 and is stepped over below, so the division never meets a
        // zero.
        if (length > distance) {
            _lead += toNext * (distance / length);
            _leadRemaining -= distance;
            return;
        }
        _lead += toNext;
        distance -= length;
        // Exactly 0 at the last point, so that rounding errors of the subtractions do not keep the
        // agent from arriving.
        _leadRemaining = ++_nextPoint < _path.points.size() ? _leadRemaining - length : 0;
    }
}

void WalkAgent::UpdateSidestep(float remaining, float seconds) {
    if (_sidestep == Vec3(0) && _wantedSidestep == Vec3(0)) {
        return;
    }
    const Vec3 wanted = Limited(_wantedSidestep, remaining * kSidestepPerRemaining);
    // Tied to the walking speed: at speed 2 and 0.1 seconds it shifts by at most 0.09, and an
    // agent at rest does not slide.
    _sidestep += Limited(wanted - _sidestep, _speed * kSidestepRate * seconds);
    if (constrainInsideGraph) {
        KeepSidestepOnMesh();
    }
}

void WalkAgent::KeepSidestepOnMesh() {
    auto& mesh = Shared<WalkMesh>();
    // Seeing an edge coming lets it fall back in line over a few frames.
    if (!mesh.IsOpen(_lead + _heading * (_speed * kSidestepForesight) + _sidestep)) {
        _wantedSidestep = Vec3(0);
        _sidestep *= kSidestepRetreat;
    }
    // Ends even where the mesh stays closed: a sidestep of 0.5 falls below the harmless length
    // after eight passes.
    while (glm::length(_sidestep) > kHarmlessSidestep && !mesh.IsOpen(_track + _sidestep)) {
        _sidestep *= kSidestepRetreat;
    }
}

Quat WalkAgent::RotationStep(float slowdown, float seconds) {
    return TurnedTowards(_heading, slowdown, seconds);
}

Quat WalkAgent::TurnedTowards(Vec3 heading, float slowdown, float seconds) const {
    const Quat rotation = GetNode().Rotation();
    const Vec3 direction = Normalized(heading);
    // The cosine leaves out turns of less than about a quarter of a degree.
    if (!canRotate || direction == Vec3(0) ||
        glm::dot(rotation * kForward, direction) > kFacingCosine) {
        return rotation;
    }
    // A slowdown of 0.65 turns at half the rate; at 0.3 and below the share is 0, which keeps the
    // facing steady over the last stretch.
    const float share = std::max(0.0F, (slowdown - kTurningSlowdown) / (1 - kTurningSlowdown));
    return RotateTowards(rotation, LookRotation(direction), rotationSpeed * share * seconds);
}

}  // namespace marrowfen
