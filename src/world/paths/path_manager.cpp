/*
 * Works out walking paths to, through and away from room doors. On the first frame it floods the
 * walking mesh once from each room entrance, and later walks to an entrance are traced through the
 * matching flood instead of being searched anew. GetRoleRoomPath picks the door and the kind of
 * path for each leg, starting from the role's target. The rooms come from GameManager, whose
 * registry must be filled before that first frame.
 */
#include "world/paths/path_manager.h"

#include <algorithm>

#include "core/global.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/nav/walk_agent.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

// Positions closer than this on the ground plane count as the same entrance, so floats need not
// match exactly.
constexpr float kSameEntrance = 0.5F;

}  // namespace

void PathManager::Describe(Fields<PathManager>& fields) {
    fields.Field("Gate", &PathManager::Gate)
        .Field("Graduation", &PathManager::Graduation)
        .Field("LiHua", &PathManager::LiHua);
}
MARROWFEN_COMPONENT(PathManager);

void PathManager::OnFirstFrame() {
    for (const Ref<Room>& room : GameManager::GetInstance().GetRooms()) {
        for (const Ref<Node>& entrance : room->inPoints) {
            m_FloodPaths.push_back(Shared<WalkMesh>().FloodFrom(entrance->Position()));
        }
    }
    Log::Info("{}个路径计算完毕", m_FloodPaths.size());
    // Raised last, when every flood is ready.
    IsCalculated = true;
}

// Floods are matched by their starting point. A target that is no known entrance still gets a
// path, by an ordinary search.
Path PathManager::GetFloodPath(Vec3 from, Vec3 entrance) {
    for (Flood& flood : m_FloodPaths) {
        if (Global::GetDistanceOnYPlane(flood.Start(), entrance) < kSameEntrance) {
            return flood.TraceFrom(from);
        }
    }
    Log::Warning("没有找到FLood路径");
    return GetABPath(from, entrance);
}

Path PathManager::GetABPath(Vec3 from, Vec3 to) {
    return Shared<WalkMesh>().FindPath(from, to);
}

Path PathManager::GetRoleRoomPath(RoleBase& role, SeekDir dir, int fixedIdx) {
    const Room& room = GameManager::GetInstance().GetRoom(role.TargetUid);
    const bool isToEntrance = dir == SeekDir::ToIn || dir == SeekDir::OutToIn;
    const bool isThroughDoor = dir == SeekDir::InToOut || dir == SeekDir::OutToIn;
    const std::vector<Ref<Node>>& points = isToEntrance ? room.inPoints : room.outPoints;
    const Vec3 from = role.GetNode().Position();
    // A fixed index outside the list throws in at(); the null test below catches a room without
    // doors when the nearest one is asked for.
    const Node* target = fixedIdx == kNearestDoor ? GetNearPoint(from, points)
                                                  : points.at(static_cast<size_t>(fixedIdx)).Get();
    if (!target) {
        Fail("\"{}\" has no door", room.GetNode().Path());
    }
    // The leg through the door is a straight line that ignores the mesh, so the agent is released
    // for it and held again on the other legs.
    role.GetNode().Get<WalkAgent>().constrainInsideGraph = !isThroughDoor;
    if (isThroughDoor) {
        return GetFakePath(from, target->Position());
    }
    // Only entrances were flooded, so the points behind the doors need a search of their own.
    return isToEntrance ? GetFloodPath(from, target->Position())
                        : GetABPath(from, target->Position());
}

Node* PathManager::GetNearPoint(Vec3 from, const std::vector<Ref<Node>>& points) {
    const auto nearer = [from](const Ref<Node>& a, const Ref<Node>& b) {
        return Global::GetDistanceOnYPlane(from, a->Position()) <
               Global::GetDistanceOnYPlane(from, b->Position());
    };
    return points.empty() ? nullptr : std::min_element(points.begin(), points.end(), nearer)->Get();
}

// Falls back to the role's own node, so it stays where it is when the point lacks that spot or the
// leg is one through the door.
Node& PathManager::GetRoleItemPoint(const RoleBase& role, SeekDir dir) {
    const Item::ItemPoint& point = GameManager::GetInstance().GetPoint(role.TargetUid);
    if (dir == SeekDir::ToIn && point.walkPoint) {
        return *point.walkPoint;
    }
    return dir == SeekDir::ToOut && point.actPoint ? *point.actPoint : role.GetNode();
}

}  // namespace marrowfen
