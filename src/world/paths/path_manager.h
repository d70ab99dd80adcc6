// Hands out the paths that characters walk, and knows the campus's gate and graduation spot. It
// floods the walking mesh from every room entrance when its campus starts, and goes with the scene.
#pragma once

#include <vector>

#include "core/mono_singleton.h"
#include "engine/nav/walk_mesh.h"

namespace marrowfen {

class RoleBase;

class PathManager : public MonoSingletonAuto<PathManager> {
public:
    // "In" is the entrance in front of a door and "out" the point behind it, inside the room.
    enum class SeekDir { ToIn, InToOut, OutToIn, ToOut };
    static constexpr int kNearestDoor = -1;

    static void Describe(Fields<PathManager>& fields);

    Path GetFloodPath(Vec3 from, Vec3 entrance);
    static Path GetABPath(Vec3 from, Vec3 to);
    static Path GetFakePath(Vec3 from, Vec3 to) { return Path::Straight(from, to); }
    // One leg of entering or leaving the room of the role's target. It also sets whether the role
    // is held on the mesh.
    Path GetRoleRoomPath(RoleBase& role, SeekDir dir, int fixedIdx = kNearestDoor);

    // The earlier one on a tie; null for an empty list.
    static Node* GetNearPoint(Vec3 from, const std::vector<Ref<Node>>& points);
    // Of the role's target point: its walk point for ToIn, its act point for ToOut.
    static Node& GetRoleItemPoint(const RoleBase& role, SeekDir dir);

    bool IsCalculated = false;
    Ref<Node> Gate;
    Ref<Node> Graduation;
    // The graduation's fireworks.
    Ref<Node> LiHua;

private:
    void OnFirstFrame() override;

    std::vector<Flood> m_FloodPaths;
};

}  // namespace marrowfen
