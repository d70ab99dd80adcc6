// The line in front of a room or an item: its slots along a path of corners, and who is in it.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace marrowfen {

class RoleBase;

// One slot, and the direction that whoever waits there faces.
struct QueuePoint {
    Vec3 pos{0};
    Vec3 dir{0};
};

// The base of Room and Item.
class WaitingLine : public Component {
public:
    static void Describe(Fields<WaitingLine>& fields);

    // Joins the line, or stays in it, and gives the role's slot. None, and the role is out of the
    // line, when it is full. Those behind a leaver move up by asking again.
    std::optional<QueuePoint> StartQueue(RoleBase& role);
    // True for anyone while the line is empty.
    bool IsFirstQueueRole(const RoleBase& role) const;
    void RemoveQueue(const RoleBase& role);
    int QueueLength() const;

    // The line's corners, head first.
    std::vector<Ref<Node>> queuePoints;

protected:
    void OnCreate() override;

private:
    std::vector<QueuePoint> _queuePoints;
    std::vector<Ref<RoleBase>> _queueRoles;
};

}  // namespace marrowfen
