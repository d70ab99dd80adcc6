/*
 * Gives a staff character its work point and ends its work when its hours are over. Init claims a
 * point and, only if it gets one, creates the work event that OnFirstFrame starts; otherwise the
 * saved entry is dropped and the role removed. The claim is simply RegisterPointUid, which
 * colleagues check in their own search. IsWorking is the signal to leave: OnFrame or Dismissal
 * clears it, and the events read it.
 */
#include "roles/staff/worker.h"

#include <algorithm>

#include "core/global.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/nav/walk_mesh.h"
#include "roles/staff/go_to_work.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {

MARROWFEN_COMPONENT(Worker);

// Roles that share an entry, such as ChuShi and DaFan, have the same shift. A role without a case
// gets the Default hours.
ScheduleType Worker::GetScheduleByRoleID(RoleID role) {
    switch (role) {
        case RoleID::KuaiDiYuan:
        case RoleID::GuiTaiYuan: return ScheduleType::KuaiDi;
        case RoleID::ShouYinYuan: return ScheduleType::GouWu;
        case RoleID::LaoShi: return ScheduleType::ShangKe;
        case RoleID::YiSheng: return ScheduleType::YiSheng;
        case RoleID::ChuShi:
        case RoleID::DaFan: return ScheduleType::ChiFan;
        case RoleID::DengJiYuan: return ScheduleType::BaoDao;
        case RoleID::TuShuGuan: return ScheduleType::TuShuGuan;
        default: return ScheduleType::Default;
    }
}

Worker::Worker() = default;
Worker::~Worker() = default;

void Worker::OnCreate() {
    Role::OnCreate();
    Pace::Walk(*AI, Pace::kWalkSpeed);
}

void Worker::Init() {
    if (WorkBuildingId == BuildingID{}) {
        Log::Error("工作人员没有赋值工作地点");
    }
    Role::Init();
    const Item* item = ClaimWorkPoint();
    if (!item) {
        GiveUpEntry();
        return;
    }
    IsWorking = true;
    // Looks at the whole item and not only at the claimed point, since the place for the one being
    // served is another point of the same item.
    IsToStudentWork = std::any_of(item->points.begin(), item->points.end(), [](const auto& point) {
        return Global::isStudentOrCustomer(point.roleId);
    });
    _goToWork = std::make_unique<RE::RE_GoToWork>(*this);
    SetObjectShow(Props::kNone);
}

void Worker::InitBySaveData() {
    Init();
    IsInRoom = IsInSchool = true;
    // Still 0 if Init found no point, and then there is no place to stand at.
    if (RegisterPointUid != 0) {
        const Node& walkPoint = *GameManager::GetInstance().GetPoint(RegisterPointUid).walkPoint;
        GetNode().SetPosition(Shared<WalkMesh>().Nearest(walkPoint.Position()));
    }
}

// The order of targetItemIds is an order of preference: all rooms are searched for the first id
// before the second is tried. ClaimPointOf must stay last in the condition, because it takes the
// point when it succeeds.
Item* Worker::ClaimWorkPoint() {
    const Building* building =
        GameManager::GetInstance().GetBuilding(WorkBuildingId, WorkBuildingIdx);
    if (!building) {
        return nullptr;
    }
    for (const ItemID id : GameConfigManager::instance().RoleConfig().at(RoleId).targetItemIds) {
        for (const Ref<Room>& room : building->rooms) {
            for (const Ref<Item>& item : room->items) {
                if (room->IsBuilt && item->Lv != 0 && item->id == id && ClaimPointOf(*item)) {
                    return item.Get();
                }
            }
        }
    }
    return nullptr;
}

// A point is free if nobody of the same role holds its uid. Where an item has two points for the
// role, the second worker finds the first one owned and takes the other.
bool Worker::ClaimPointOf(const Item& item) {
    const GameManager::Roles& colleagues = GameManager::GetInstance().RolesOf(RoleId);
    for (const Item::ItemPoint& point : item.points) {
        const auto owns = [&](const Ref<RoleBase>& other) {
            return other->RegisterPointUid == point.uid;
        };
        if (point.roleId == RoleId && std::none_of(colleagues.begin(), colleagues.end(), owns)) {
            RegisterPointUid = point.uid;
            return true;
        }
    }
    return false;
}

void Worker::GiveUpEntry() {
    std::vector<RoleID>& staff =
        GameDataManager::instance().GetBuildingData(WorkBuildingId, WorkBuildingIdx).workers;
    if (const auto entry = std::find(staff.begin(), staff.end(), RoleId); entry != staff.end()) {
        // Removes a single entry, so colleagues of the same role keep theirs.
        staff.erase(entry);
    }
    GameManager::GetInstance().RemoveRole(*this);
    Log::Error("{}没找到工作点", EnumName(RoleId));
}

// Both uids are reduced to their item, so a worker at one point answers for the whole item.
bool Worker::IsStaffing(uint32_t itemUid) const {
    return IsWorking && IsInPosition &&
           Global::GetItemUid(TargetUid) == Global::GetItemUid(itemUid);
}

void Worker::OnFirstFrame() {
    Role::OnFirstFrame();
    // Null for a worker that gave up in Init.
    if (_goToWork) {
        SetRoleEvent(*_goToWork);
    }
}

void Worker::OnFrame() {
    if (!Global::IsLoadDone()) {
        return;
    }
    _pace.Update(*AI, !IsInRoom && IsWorking, [] { return Pace::kWalkSpeed; });
    const TimeManager& clock = TimeManager::GetInstance();
    // The shift's start counts too: a returning player's clock may have jumped past midnight.
    if (IsWorking && !clock.IsOpenedSchedule(GetScheduleByRoleID(RoleId), 0)) {
        // Only the flag changes here; the worker still has to walk out through the steps of its
        // event.
        IsWorking = false;
    }
    Role::OnFrame();
}

}  // namespace marrowfen
