// Moves its node along a path, in the frame's walking phase. It is drawn after a point that slides
// along the path a little ahead of it, which rounds the corners and cannot be held up.
#pragma once

#include <string>

#include "engine/nav/path.h"
#include "engine/scene/component.h"

namespace marrowfen {

class Avoidance;

class WalkAgent : public Component {
public:
    static void Describe(Fields<WalkAgent>& fields);

    // Follows the path from wherever the agent stands; the destination stays as it is.
    void SetPath(Path path);
    // Finds and follows a path to the destination.
    void SearchPath();
    const Path& GetPath() const { return _path; }
    // Along the path; 0 without one.
    float RemainingDistance() const;
    bool HasArrived() const { return _hasArrived; }
    Vec3 Velocity() const { return _velocity; }

    Vec3 destination{0};
    bool canMove = true;
    bool canRotate = true;
    bool constrainInsideGraph = true;
    float maxSpeed = 10;
    float maxAcceleration = 50;
    // Degrees a second.
    float rotationSpeed = 720;
    float radius = 0.5F;
    float slowdownDistance = 0.6F;
    float endReachedDistance = 0.2F;
    float cornerDistance = 0.6F;
    // The PointGraph to search; the walking mesh when empty.
    std::string graph;

protected:
    void OnCreate() override;

    // Once for each path, when its end is reached.
    virtual void OnTargetReached() {}
    // One frame of following the path, while the agent may move and has not arrived.
    virtual void MovementStep(float seconds);
    // The rotation after this frame. `slowdown` falls from 1 to 0 as the agent brakes at the end.
    virtual Quat RotationStep(float slowdown, float seconds);

    // The current rotation turned towards the heading, as far as one frame allows.
    Quat TurnedTowards(Vec3 heading, float slowdown, float seconds) const;

private:
    friend class Avoidance;
    friend class Walking;

    void Step(float seconds, int meshVersion);
    Path PathTo(Vec3 goal) const;
    void AdvanceLead(float distance);
    void UpdateSidestep(float remaining, float seconds);
    void KeepSidestepOnMesh();

    Path _path;
    int _meshVersion = 0;
    bool _hasArrived = true;
    // The point that the agent is drawn after, the path point ahead of it, and its way to the end.
    Vec3 _lead{0};
    size_t _nextPoint = 0;
    float _leadRemaining = 0;
    // Where the agent would be with nobody about, and how far it has stepped aside from there.
    Vec3 _track{0};
    Vec3 _sidestep{0};
    Vec3 _wantedSidestep{0};
    // The share of its speed that it keeps while on the heels of another.
    float _restraint = 1;
    Vec3 _heading{0};
    Vec3 _velocity{0};
    float _speed = 0;
    // The local position it left its node at, to notice when someone else has moved it.
    Vec3 _leftAt{0};
};

}  // namespace marrowfen
