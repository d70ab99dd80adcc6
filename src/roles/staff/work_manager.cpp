/*
 * Changes the staff lists in the building records when someone is hired or dismissed, and fills
 * the positions that need no recruiting. Init ties the handlers to their events. A handler picks a
 * building, edits its workers list and only then broadcasts, so that listeners find the new list.
 * The list holds one role id for each person employed, so an id may occur several times. Positions
 * are not stored but counted from the items whenever they are needed.
 */
#include "roles/staff/work_manager.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/global.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "roles/staff/worker.h"
#include "world/game_manager.h"
#include "world/world_links.h"

namespace marrowfen::WorkManager {
namespace {

// As a building's index in the events.
constexpr int kAnyBuilding = -1;

using Records = std::vector<BuildingData*>;

const RoleConfig& RowOf(RoleID role) {
    return GameConfigManager::instance().RoleConfig().at(role);
}

bool IsRecruited(RoleID role) {
    return RowOf(role).isNeedZhaoMu;
}

// One item is one position, whatever its level: two fitting items at levels 1 and 3 give two
// positions, not four. Nothing counts in an unbuilt building or room.
int workerPosNumInBuidling(const BuildingData& building, const RoleConfig& role) {
    const auto isPosition = [&items = role.targetItemIds](const ItemData& item) {
        return item.Lv > 0 && std::find(items.begin(), items.end(), item.id) != items.end();
    };
    int positions = 0;
    for (const RoomData& room : building.rooms) {
        if (building.IsBuilt() && room.IsBuilt()) {
            positions +=
                static_cast<int>(std::count_if(room.items.begin(), room.items.end(), isPosition));
        }
    }
    return positions;
}

// The first with a free position; else the first of all.
int BuildingToHireFor(const Records& records, const RoleConfig& role) {
    for (size_t i = 0; i < records.size(); ++i) {
        // A building with 2 positions and 2 entries is full and passed over; one with 2 positions
        // and 1 entry is chosen.
        if (records[i]->CountOf(role.id) < workerPosNumInBuidling(*records[i], role)) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The first of those with the most recruited staff.
int BuildingToDismissFrom(const Records& records) {
    const auto recruited = [](const BuildingData* building) {
        const std::vector<RoleID>& staff = building->workers;
        return building->IsBuilt() ? std::count_if(staff.begin(), staff.end(), IsRecruited) : 0;
    };
    // max_element keeps the first of equals, so counts of 1, 3 and 3 give index 1, and all zeros
    // give index 0.
    const auto fewer = [&](auto* a, auto* b) { return recruited(a) < recruited(b); };
    return static_cast<int>(std::max_element(records.begin(), records.end(), fewer) -
                            records.begin());
}

void StopNewestWorker(RoleID role, BuildingID bId, int bIdx) {
    const GameManager::Roles& staff = GameManager::GetInstance().RolesOf(role);
    // Goes from the back of the role's list. Dismissal is false for one who has already stopped,
    // and the search then moves on: if the last of three is walking out, the second is stopped
    // instead. When no character qualifies, nothing happens here and the caller still removes the
    // entry.
    for (size_t left = staff.size(); left > 0; --left) {
        auto* worker = dynamic_cast<Worker*>(staff[left - 1].Get());
        if (worker && worker->WorksInBuilding(bId, bIdx) && worker->Dismissal()) {
            return;
        }
    }
}

void OnGuYong(RoleID roleID, int bIdx) {
    GameDataManager& data = GameDataManager::instance();
    const RoleConfig& role = RowOf(roleID);
    const Records& records = data.GetBuildingsData(role.targetBuildIds);
    const int index = bIdx == kAnyBuilding ? BuildingToHireFor(records, role) : bIdx;
    BuildingData& building = *records.at(static_cast<size_t>(index));
    // Money equal to the cost is enough. With less, neither the money nor the list is touched and
    // no event goes out.
    if (data.GetMoney() < role.guYongCost) {
        return;
    }
    data.CostMoney(role.guYongCost);
    building.workers.push_back(roleID);
    EventManager::OnEarnChanged().BroadCastEvent();
    TaskProgress().UpdateHireWorkerTask();
    EventManager::OnCheckLackWorker().BroadCastEvent();
}

void OnJieGu(const std::vector<BuildingID>& bids, int bIdx) {
    const Records& records = GameDataManager::instance().GetBuildingsData(bids);
    const int index = bIdx == kAnyBuilding ? BuildingToDismissFrom(records) : bIdx;
    BuildingData& building = *records.at(static_cast<size_t>(index));
    std::vector<RoleID>& staff = building.workers;
    // Searching from the back finds the entry added last, passing over roles that need no
    // recruiting.
    const auto lastRecruited = std::find_if(staff.rbegin(), staff.rend(), IsRecruited);
    if (lastRecruited == staff.rend()) {
        return;
    }
    // Copied out because the erase below invalidates the iterator.
    const RoleID role = *lastRecruited;
    StopNewestWorker(role, building.id, index);
    // This removes the first entry of the role, not the one found above. Entries are bare ids, so
    // the count of each role comes out the same: LaoShi, YiSheng, LaoShi becomes YiSheng, LaoShi.
    staff.erase(std::find(staff.begin(), staff.end(), role));
    EventManager::OnEarnChanged().BroadCastEvent();
    EventManager::OnCheckLackWorker().BroadCastEvent();
}

bool HasSomeoneHired(RoleID role) {
    const std::vector<BuildingData>& all = GameDataManager::instance().GetMapData().buildings;
    return std::any_of(all.begin(), all.end(), [role](const BuildingData& building) {
        return building.IsBuilt() && building.CountOf(role) > 0;
    });
}

void OnJieGuCostHighest() {
    const RoleConfig* dearest = nullptr;
    // Only a strictly higher cost replaces the choice, so the first of equals stays.
    // HasSomeoneHired comes last in the test because it goes through the buildings. If nobody
    // recruited is employed, dearest stays null and no one is dismissed.
    for (const auto& [id, role] : GameConfigManager::instance().RoleConfig()) {
        if (role.isNeedZhaoMu && (!dearest || role.hourCost > dearest->hourCost) &&
            HasSomeoneHired(id)) {
            dearest = &role;
        }
    }
    if (dearest) {
        OnJieGu(dearest->targetBuildIds, kAnyBuilding);
    }
}

}  // namespace

void Init() {
    EventManager::OnGuYong().Subscribe(&OnGuYong);
    EventManager::OnJieGu().Subscribe(&OnJieGu);
    EventManager::OnJieGuCostHighest().Subscribe(&OnJieGuCostHighest);
}

void CheckWorker() {
    for (const auto& [id, role] : GameConfigManager::instance().RoleConfig()) {
        if (role.isNeedZhaoMu || Global::isStudentOrCustomer(id)) {
            continue;
        }
        for (const BuildingID bid : role.targetBuildIds) {
            for (BuildingData* building : GameDataManager::instance().GetBuildingsData(bid)) {
                // Only the shortfall is added, so running this again changes nothing. With 3
                // positions and 1 entry, 2 are added; with 3 positions and 5 entries the -2 is
                // raised to 0, and the surplus stays.
                const int missing = workerPosNumInBuidling(*building, role) - building->CountOf(id);
                building->workers.insert(building->workers.end(), std::max(missing, 0), id);
            }
        }
    }
    // A new campus has no staff until this has run, and its buildings have said so already.
    EventManager::OnCheckLackWorker().BroadCastEvent();
}

int WorkerPosNum(BuildingID bid, int bidx, RoleID roleID) {
    return workerPosNumInBuidling(GameDataManager::instance().GetBuildingData(bid, bidx),
                                  RowOf(roleID));
}

}  // namespace marrowfen::WorkManager
