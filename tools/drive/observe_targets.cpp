// Finds what can be tapped in the world, and where on the screen a tap reaches it.
#include <algorithm>

#include "drive/driver.h"
#include "drive/observe.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/input/tap_target.h"
#include "engine/render/camera.h"
#include "world/campus/tap_money.h"
#include "world/campus/tap_object.h"
#include "world/game_manager.h"

namespace marrowfen::Observe {
namespace {

// Names the target after the thing that its tap area is a part of, if that is a T.
template <class T>
const T* Claim(const Node& area, std::string_view kind, Target& target) {
    const T* thing = area.TryGetInParents<T>();
    if (thing) {
        target.path = thing->GetNode().Path();
        target.kind = kind;
    }
    return thing;
}

Target Identified(const Node& area) {
    Target target{.path = area.Path(), .kind = "vehicle"};
    if (Claim<TapMoney>(area, "money", target) || Claim<TapObject>(area, "event", target) ||
        Claim<RoleBase>(area, "student", target)) {
        return target;
    }
    if (const Room* room = Claim<Room>(area, "room", target)) {
        target.uid = room->Uid;
    } else if (const Building* building = Claim<Building>(area, "building", target)) {
        target.uid = building->Uid;
    }
    return target;
}

// The middles of its boxes first, then points further out, for a target that is partly covered.
std::vector<Vec3> PointsToTry(const std::vector<BoxCollider*>& colliders) {
    std::vector<Vec3> points;
    for (const float reach : {0.0F, 0.2F, 0.4F}) {
        for (const BoxCollider* box : colliders) {
            for (const Vec3 way :
                 {Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(-1, 0, -1)}) {
                points.push_back(box->GetNode().ToWorld(box->center + way * reach * box->size));
            }
        }
    }
    return points;
}

void Locate(const TapTarget& tapTarget, const Camera& camera, Target& target) {
    const std::vector<Vec3> points = PointsToTry(tapTarget.Colliders());
    const auto reached = std::ranges::find_if(points, [&](Vec3 point) {
        const Vec2 pixel(camera.WorldToScreen(point));
        return camera.Sees(point) && TapTarget::At(pixel) == &tapTarget &&
               !Shared<Input>().IsShielded(pixel);
    });
    target.reachable = reached != points.end();
    target.position = target.reachable ? *reached : points.front();
    target.at = FlippedY(Vec2(camera.WorldToScreen(target.position)));
    target.onScreen = camera.Sees(target.position);
}

}  // namespace

std::vector<Target> Targets() {
    std::vector<Target> targets;
    const Camera* camera = Camera::Main();
    for (const TapTarget* tapTarget : Shared<Scenes>().All<TapTarget>(Inactive::Skip)) {
        if (camera && !tapTarget->Colliders().empty()) {
            Target& target = targets.emplace_back(Identified(tapTarget->GetNode()));
            Locate(*tapTarget, *camera, target);
        }
    }
    return targets;
}

}  // namespace marrowfen::Observe
