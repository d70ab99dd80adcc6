/*
 * Keeps a building's nodes in step with its save record and handles the events that change it.
 * Purchase and level-up events reach every building, so each listener first checks that the event
 * names this one. It then writes the save record, redraws from that record, and only afterwards
 * tells the tasks, staffing and other listeners, which may read the new state. Opening hours and
 * missing workers are shown by separate checks, run on their own events and again after each
 * purchase.
 */
#include "world/campus/building.h"

#include "core/events/event_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/widgets/world_text.h"
#include "presentation/audio_manager.h"
#include "presentation/effect_manager.h"
#include "world/campus/campus_tap.h"
#include "world/campus/item.h"
#include "world/campus/room.h"
#include "world/clock/time_manager.h"
#include "world/world_links.h"

namespace marrowfen {
namespace {

// The marked plot of a building that is not bought yet.
constexpr std::string_view kPurchaseArea = "交互区域";

}  // namespace

void Building::Describe(Fields<Building>& fields) {
    fields.Field("id", &Building::id)
        .Field("index", &Building::index)
        .Field("IsBuilt", &Building::IsBuilt)
        .Field("rooms", &Building::rooms)
        .Field("FocusTransform", &Building::FocusTransform)
        .Action("OnTap", &Building::OnTap);
}
MARROWFEN_COMPONENT(Building);

void Building::OnCreate() {
    const Node& node = GetNode();
    ShowName();
    // A focus node set in the scene wins; otherwise the ground of the purchase area serves.
    if (!FocusTransform) {
        FocusTransform = &node.At(kPurchaseArea).At("outRoomGround");
    }
    _tipsLackWorker = &node.At("Tips_01");
    _FXBUFF1 = &node.At("FXBUFF1");
    _FXBUFF2 = &node.At("FXBUFF2");
    _FXBUFF3 = &node.At("FXBUFF3");
    FindSEPoints();
    UpdateAllBuild();

    // Subscribing comes last because the listeners use the nodes found above; OnCheckLackWorker
    // dereferences the tip without a check.
    EventManager::OnBuildingCreate().Subscribe(this, &Building::BuildingCreate_Listener);
    EventManager::OnRoomCreate().Subscribe(this, &Building::RoomCreate_Listener);
    EventManager::OnItemLevelUp().Subscribe(this, &Building::ItemLevelUp_Listener);
    EventManager::OnCheckLackWorker().Subscribe(this, &Building::OnCheckLackWorker);
    EventManager::OnCheckBusiness().Subscribe(this, &Building::OnCheckBusiness);
}

void Building::OnDestroy() {
    // This list must mirror the subscriptions in OnCreate, or an event would still call into a
    // destroyed building.
    EventManager::OnBuildingCreate().RemoveEventHandler(this, &Building::BuildingCreate_Listener);
    EventManager::OnRoomCreate().RemoveEventHandler(this, &Building::RoomCreate_Listener);
    EventManager::OnItemLevelUp().RemoveEventHandler(this, &Building::ItemLevelUp_Listener);
    EventManager::OnCheckLackWorker().RemoveEventHandler(this, &Building::OnCheckLackWorker);
    EventManager::OnCheckBusiness().RemoveEventHandler(this, &Building::OnCheckBusiness);
}

BuildingData& Building::Data() const {
    return GameDataManager::instance().GetBuildingData(id, index);
}

void Building::ShowName() const {
    if (auto* label = GetNode().At(kPurchaseArea).TryGetInChildren<WorldText>()) {
        const BuildingConfig& row = GameConfigManager::instance().BuildingConfig().at(id);
        label->SetText(TextManager::GetString(row.name));
    } else {
        Log::Info("{0} 没找到交互名", EnumName(id));
    }
}

// Can be run again at any time, since it derives everything from the save record. The record needs
// an entry for every room of a built building, because at() throws on a missing one.
void Building::UpdateAllBuild() {
    BuildingData& data = Data();
    IsBuilt = data.IsBuilt();
    GetNode().At(kPurchaseArea).SetActive(!IsBuilt);
    for (size_t k = 0; k < rooms.size(); ++k) {
        if (!rooms[k]) {
            Log::Error("room:{0}->{1}->{2}错误", EnumName(id), index, k);
        } else if (IsBuilt) {
            // The first room is on offer from the start, and each later one once the room before
            // it is built. With only room 0 built, rooms 0 and 1 get the flag and room 2 does not.
            // It is set before UpdateAllRoom, which shows the purchase marker by it.
            rooms[k]->IsPreBuilt = k == 0 || data.rooms.at(k - 1).IsBuilt();
            // ShowChildren switches the children on wholesale, so UpdateAllRoom has to follow and
            // hide what an unbuilt room must not show.
            rooms[k]->ShowChildren();
            rooms[k]->UpdateAllRoom(data.rooms.at(k));
        } else {
            rooms[k]->HideChildren();
        }
    }
}

void Building::OnTap() {
    AudioManager::GetInstance().PlayClick();
    EventManager::OnShowBuildingUI().BroadCastEvent(id, index);
    RevealHiddenInterface();
}

void Building::BuildingCreate_Listener(BuildingID bId, int bIdx) {
    // A repeated event for a building that already stands is dropped here, so its level and tasks
    // are not counted twice.
    if (!Is(bId, bIdx) || IsBuilt) {
        return;
    }
    // The record changes first, because UpdateAllBuild takes IsBuilt from it.
    Data().isBuilt = 1;
    UpdateAllBuild();
    TimeManager::GetInstance().CheckDoor();
    EventManager::OnEarnChanged().BroadCastEvent();
    GameDataManager::instance().ChangeTotalLv(bId, bIdx);
    TaskProgress().UpdateBuildBuildingTask();
    FinishConstruction();
}

void Building::RoomCreate_Listener(BuildingID bId, int bIdx, int rIdx) {
    // The identity check must stay on the left: rIdx belongs to the building named in the event,
    // and at() could throw on this one's shorter list.
    if (!Is(bId, bIdx) || rooms.at(rIdx)->IsBuilt) {
        return;
    }
    Room& room = *rooms.at(rIdx);
    RoomData& record = Data().rooms.at(rIdx);
    record.isBuilt = 1;
    room.ShowChildren();
    room.UpdateAllRoom(record);
    OfferRoomAfter(rIdx);
    GameDataManager::instance().ChangeTotalLv(bId, bIdx, rIdx);
    FinishConstruction();
    if (room.id == RoomID::BedRoom) {
        EventManager::OnStudentInfoChange().BroadCastEvent();
    }
}

// Puts the next unbuilt room on sale. Rooms already built on the way are flagged and passed over:
// after buying room 0 with room 1 standing, room 2 is offered. When no unbuilt room follows,
// nothing is redrawn or broadcast.
void Building::OfferRoomAfter(int rIdx) {
    for (size_t k = rIdx + 1; k < rooms.size(); ++k) {
        rooms[k]->IsPreBuilt = true;
        if (!rooms[k]->IsBuilt) {
            rooms[k]->UpdateAllRoom(Data().rooms.at(k));
            TimeManager::GetInstance().CheckDoor();
            EventManager::OnEarnChanged().BroadCastEvent();
            return;
        }
    }
}

void Building::FinishConstruction() {
    TaskProgress().UpdateBuildRoomTask();
    TaskProgress().UpdateLvUpItemTask();
    // Staffing is brought up to date before the business check, which ends by showing or hiding
    // the lack-of-workers tip.
    Staffing().CheckWorker();
    OnCheckBusiness();
    if (id == BuildingID::Dormitory) {
        // Rubbish making stops itself when no spot is free, so a newly built room is the moment to
        // start it again. The call does nothing if it is already running or InitRubbishUI has not
        // run.
        StartCreateRubbish();
    }
}

void Building::ItemLevelUp_Listener(BuildingID bId, int bIdx, int rIdx, int iIdx) {
    if (!Is(bId, bIdx)) {
        return;
    }
    Item& item = *rooms.at(rIdx)->items.at(iIdx);
    // The saved level is raised in place and the new value passed on, so save and model agree: a
    // saved 1 becomes 2 and the model for level 2 appears.
    item.ChangeModel(++Data().rooms.at(rIdx).items.at(iIdx).Lv);
    EventManager::OnEarnChanged().BroadCastEvent();
    GameDataManager::instance().ChangeTotalLv(1);
    TaskProgress().UpdateLvUpItemTask();
    Staffing().CheckWorker();
    OnCheckLackWorker();
    // The anchor is looked up only after ChangeModel, which may have destroyed the previous model
    // along with its FX3 node.
    const Node& anchor = item.FX3();
    EffectManager::GetInstance().PlayParticle(EffectManager::ParticleName::YanWu, anchor.Position(),
                                              Vec3(0), anchor.LocalScale());
    if (item.id == ItemID::Chuang) {
        EventManager::OnStudentInfoChange().BroadCastEvent();
    }
}

void Building::OnCheckLackWorker() {
    // Where no role is configured for the building, the tip is left untouched, as nobody could be
    // hired to clear it.
    if (IsBuilt && !GameConfigManager::instance().GetRoleConfigByBuildingID(id).empty()) {
        _tipsLackWorker->SetActive(TimeManager::GetInstance().IsBusinessSchedule(id) &&
                                   Data().workers.empty());
    }
}

void Building::OnCheckBusiness() {
    // The gate has no rooms, and so no hours.
    if (!IsBuilt || rooms.empty()) {
        return;
    }
    const bool isClosed = !TimeManager::GetInstance().IsBusinessSchedule(id);
    for (const Ref<Room>& room : rooms) {
        room->CheckBusiness(isClosed);
    }
    // The building's own tip depends on the same opening hours as the rooms' tips, so it is
    // refreshed along with them.
    OnCheckLackWorker();
}

}  // namespace marrowfen
