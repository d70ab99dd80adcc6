/*
 * Shows a room in one of three states: built with its items, on offer with a purchase marker, or
 * not yet on offer. The building sets IsPreBuilt and then calls UpdateAllRoom, which settles the
 * rest from the save record; a tap is answered by the same two flags. The room also shows when it
 * lacks staff, going by the targets of the characters, and can be ranked against other rooms by
 * its free desks.
 */
#include "world/campus/room.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/global.h"
#include "data/config/campus_records.h"
#include "data/save/save_data.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "presentation/audio_manager.h"
#include "world/campus/campus_tap.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

constexpr std::string_view kGround = "交互区域/inRoomGround";
constexpr std::string_view kPurchaseMarker = "+HAO";
constexpr std::string_view kFurnishing = "环境";

}  // namespace

void Room::Describe(Fields<Room>& fields) {
    fields.Inherit<WaitingLine>()
        .Field("id", &Room::id)
        .Field("index", &Room::index)
        .Field("IsBuilt", &Room::IsBuilt)
        .Field("items", &Room::items)
        .Field("inPoints", &Room::inPoints)
        .Field("outPoints", &Room::outPoints)
        .Field("FocusTransform", &Room::FocusTransform)
        .Action("OnTap", &Room::OnTap);
}
MARROWFEN_COMPONENT(Room);

void Room::OnCreate() {
    WaitingLine::OnCreate();
    if (!FocusTransform) {
        FocusTransform = &GetNode().At(kGround);
    }
    _tipsLackWorker = GetNode().Find("Tips_01");
    // The tip is optional in a room, so each later use checks for it. It starts hidden until
    // CheckBusiness decides.
    if (_tipsLackWorker) {
        _tipsLackWorker->SetActive(false);
    }
}

Building& Room::Parent() const {
    if (!_parent) {
        _parent = GetNode().TryGetInParents<Building>();
    }
    return *_parent;
}

void Room::ShowChildren() {
    for (Node* child : GetNode().Children()) {
        // Tips are left out because CheckBusiness alone decides when they show.
        if (!child->Name().starts_with("Tip")) {
            child->SetActive(true);
        }
    }
}

void Room::HideChildren() {
    IsBuilt = false;
    for (const Ref<Item>& item : items) {
        // Items are reset to level 0 as well as hidden, so that they do not count as bought, for
        // instance in DesksPerEntrant.
        item->HideUnbuilt();
    }
    for (Node* child : GetNode().Children()) {
        child->SetActive(false);
    }
}

void Room::UpdateAllRoom(RoomData& roomData) {
    IsBuilt = roomData.IsBuilt();
    for (size_t k = 0; k < items.size(); ++k) {
        if (IsBuilt) {
            ShowItem(*items[k], roomData.items.at(k).Lv);
        } else {
            items[k]->HideUnbuilt();
        }
    }
    GetNode().At(kFurnishing).SetActive(IsBuilt);
    Node& ground = GetNode().At(kGround);
    ground.SetActive(!IsBuilt);
    // The ground of an unbuilt room always shows, but the marker on it only when the room can be
    // bought.
    ground.At(kPurchaseMarker).SetActive(IsPreBuilt);
}

// The level is taken by reference so that a correction reaches the save record: with 5 configured
// levels, a saved 7 becomes 5 there too.
void Room::ShowItem(Item& item, int& savedLevel) const {
    const auto levels = static_cast<int>(item.Row().datachangearray.size());
    if (savedLevel > levels) {
        Log::Warning("{}里的{}的等级超出最大等级，强制改为{}", EnumName(Parent().id), EnumName(id),
                     levels);
        savedLevel = levels;
    }
    item.ChangeModel(savedLevel);
}

void Room::CheckBusiness(bool isClosed) {
    if (IsBuilt && _tipsLackWorker) {
        _tipsLackWorker->SetActive(!isClosed && !IsStaffTargeting());
    }
}

void Room::CheckLackWorker() {
    CheckBusiness(false);
}

// Staff count from the moment their target lies in this room, so the tip goes out while they are
// still on their way. Students and customers do not count.
bool Room::IsStaffTargeting() const {
    const auto isHere = [this](const Ref<RoleBase>& role) {
        return Global::GetRoomUid(role->TargetUid) == Uid;
    };
    for (const auto& [kind, roles] : GameManager::GetInstance().RoleDic) {
        if (!Global::isStudentOrCustomer(kind) && std::ranges::any_of(roles, isHere)) {
            return true;
        }
    }
    return false;
}

void Room::SetItemsEffect(bool shown) {
    // The exchange stores the new state and yields the old one, so repeated calls do not touch the
    // effects.
    if (std::exchange(_isShowItemsEffect, shown) == shown) {
        return;
    }
    for (const Ref<Item>& item : items) {
        if (Node* effect = item->FX2()) {
            effect->SetActive(shown);
        }
    }
}

// A negative result ranks this room ahead of the other. With 12 desk places each, 2 entrants here
// and 5 there, the shares are 12 / 3 = 4 and 12 / 6 = 2, and 2 - 4 is clamped to -1. A room with a
// negative WillEnterRoleNum ranks behind.
int Room::CompareTo(const Room& other) const {
    if (WillEnterRoleNum < 0) {
        return 1;
    }
    return std::clamp(other.DesksPerEntrant() - DesksPerEntrant(), -1, 1);
}

int Room::DesksPerEntrant() const {
    int places = 0;
    for (const Ref<Item>& item : items) {
        if (item->Lv > 0 && item->IsDesk()) {
            places += static_cast<int>(item->points.size());
        }
    }
    // The added one stands for the character about to choose, and also keeps the divisor above
    // zero. The division drops the remainder, so close shares can tie.
    return places / (std::max(WillEnterRoleNum, 0) + 1);
}

void Room::OnTap() {
    const Building& building = Parent();
    // A built room opens the bag and one on offer opens the purchase window. A room not yet on
    // offer gives neither window nor click sound.
    if (IsBuilt) {
        AudioManager::GetInstance().PlayClick();
        EventManager::OnShowBagUI().BroadCastEvent(building.id, building.index, index, 0);
    } else if (IsPreBuilt) {
        AudioManager::GetInstance().PlayClick();
        EventManager::OnShowRoomUI().BroadCastEvent(building.id, building.index, index);
    }
    RevealHiddenInterface();
}

}  // namespace marrowfen
