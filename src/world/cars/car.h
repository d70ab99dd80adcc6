// A decorative car: it drives to a parking place, waits, backs out and drives home. The spawner
// keeps it in a pool between trips, so it lives as long as the campus scene.
#pragma once

#include <functional>

#include "engine/content/resources.h"
#include "engine/nav/walk_agent.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace marrowfen {

class DestinationSetter;
class Material;

class Car final : public WalkAgent {
public:
    enum class CarState { In, Stop, Out };

    Car();
    static void Describe(Fields<Car>& fields);

    void Init(Node& startTarget, Node& stopTarget);
    void release();

    CarState State = CarState::In;
    bool IsReversing = false;
    Ref<Node> startPositionTarget;
    Ref<Node> stopPositionTarget;
    // Called once it is back where it came from.
    std::function<void(Car&)> onReturned;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTargetReached() override;
    Quat RotationStep(float slowdown, float seconds) override;

    void DriveTo(Node& target, const char* graphName);
    size_t NearestPathPoint() const;
    void WatchRoad();
    void SetReversing(bool reversing);
    void SwingOut(Vec3 corner, Vec3 onward);

    // It is painted in one of these for each trip.
    std::vector<Asset<Material>> _liveries;
    Ref<DestinationSetter> _desSetter;
    float _stopTimer = 0;
    TweenHandle _turn;
};

}  // namespace marrowfen
