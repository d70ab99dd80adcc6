// One room of a building. It stands in the scene from the start: hidden, marked as the next to buy,
// or built.
#pragma once

#include <vector>

#include "core/constants/ids.h"
#include "core/world_uid.h"
#include "world/campus/waiting_line.h"

namespace marrowfen {

class Building;
class Item;
struct RoomData;

class Room : public WaitingLine {
public:
    static void Describe(Fields<Room>& fields);

    Building& Parent() const;

    void ShowChildren();
    // For a room whose building is not built.
    void HideChildren();
    // Shows the room and its items as the record has them.
    void UpdateAllRoom(RoomData& roomData);

    // The lack-of-staff tip: hidden while the building is closed, else shown until staff come.
    void CheckBusiness(bool isClosed);
    void CheckLackWorker();

    // The items' effects that run while the room has visitors.
    void ShowItemsEffect() { SetItemsEffect(true); }
    void HideItemsEffect() { SetItemsEffect(false); }

    // Below 0 when this room is the better choice: it has more desks for each one on the way.
    int CompareTo(const Room& other) const;

    void OnTap();

    Ref<Node> FocusTransform;
    marrowfen::Uid Uid = 0;
    RoomID id = RoomID::BedRoom;
    int index = 0;
    std::vector<Ref<Item>> items;
    // The two sides of its doors: on the campus, and inside the room.
    std::vector<Ref<Node>> inPoints;
    std::vector<Ref<Node>> outPoints;
    // The rubbish spots that the supervisor has still to sweep here.
    std::vector<int> RubbishPoints;
    // Characters inside, and on their way in.
    int RoleNum = 0;
    int WillEnterRoleNum = 0;
    // It may be bought next.
    bool IsPreBuilt = false;
    // Never while its building is not.
    bool IsBuilt = false;

private:
    void OnCreate() override;

    void ShowItem(Item& item, int& savedLevel) const;
    void SetItemsEffect(bool shown);
    bool IsStaffTargeting() const;
    int DesksPerEntrant() const;

    mutable Ref<Building> _parent;
    Ref<Node> _tipsLackWorker;
    bool _isShowItemsEffect = true;
};

}  // namespace marrowfen
