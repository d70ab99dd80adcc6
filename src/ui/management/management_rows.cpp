/*
 * Works out the records behind the management lists from the current save and the config tables.
 * Each List call builds a fresh vector and keeps nothing between calls, so purchases made since
 * the last call show up. The building lists fold the buildings of one kind into a single row,
 * while bedrooms get a row apiece. The target indexes are positions in GetBuildingsData for the
 * kind and in a building's rooms, so they must be counted over those full lists.
 */
#include "ui/management/management_rows.h"

#include <algorithm>
#include <optional>

#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "world/clock/timeline.h"

namespace marrowfen {
namespace {

// A dormitory's button passes over the rooms that it comes with.
constexpr int kRoomsOfANewDormitory = 4;

GameDataManager& Data() {
    return GameDataManager::instance();
}

const GameConfigManager& Tables() {
    return GameConfigManager::instance();
}

// The hours are not padded: 7 and 13 give "7:00 - 13:00".
std::string HoursText(Timeline hours) {
    return fmt::format("{0}:00 - {1}:00", hours.startTime, hours.endTime);
}

// Sums item levels over the rooms added to it. An unbuilt room still adds to top, so its items
// keep the sum short of complete until they are bought.
struct Levels {
    // Only a built room's levels count as bought.
    void Add(const RoomData& room) {
        for (const ItemData& item : room.items) {
            top += Tables().ItemConfig().at(item.id).TopLevel();
            // A negative level counts as 0, so that it cannot lower the sum.
            bought += room.IsBuilt() ? std::max(item.Lv, 0) : 0;
        }
    }

    int bought = 0;
    int top = 0;
};

// The position of the first that is built, or is not; the list's length when there is none.
int FirstIndex(const std::vector<BuildingData*>& buildings, bool isBuilt) {
    return static_cast<int>(std::ranges::find(buildings, isBuilt, &BuildingData::IsBuilt) -
                            buildings.begin());
}

// Takes the first room whose schedule entry has an opening time. Without such a room the result is
// empty, and the incomes list opens no row for that building.
std::optional<Timeline> OpeningHours(const BuildingData& building) {
    for (const RoomData& room : building.rooms) {
        const ActivitySchedule entry = Tables().GetScheduleByBuildingId(building.id, room.id);
        if (!entry.openCLoseTime.empty()) {
            return Timeline::Parse(entry.openCLoseTime);
        }
    }
    return std::nullopt;
}

// From the start of the first business period to the end of the last.
Timeline WorkingHours(BuildingID building) {
    Timeline day;
    for (const std::string& text : Tables().GetScheduleByBuildingId(building).businessTime) {
        const Timeline period = Timeline::Parse(text);
        // The periods 7-9 and 11-13 give 7-13. A start of 0 means that no period has been taken
        // yet; without this test the minimum would stay at 0.
        day.startTime =
            day.startTime == 0 ? period.startTime : std::min(day.startTime, period.startTime);
        day.endTime = std::max(day.endTime, period.endTime);
    }
    return day;
}

// Adds one built building to the row of its kind. The income accumulates over the calls, and the
// target room starts from what the row already holds.
void AddBuilding(SubBuidldingShouRuDomain& row, const BuildingData& building) {
    Levels levels;
    int target = row.targetRoomIdx;
    int index = 0;
    for (const RoomData& room : building.rooms) {
        levels.Add(room);
        const bool cameWithIt =
            building.id == BuildingID::Dormitory && index < kRoomsOfANewDormitory;
        // The levels are sums over the rooms so far, so equality means that nothing up to here is
        // left to raise; the target is then dropped until a later built room takes it. With rooms
        // at 5 of 5, 2 of 5 and 0 of 5, the target becomes -1, then 1, and stays 1.
        if (cameWithIt || levels.bought == levels.top) {
            target = -1;
        } else if (target == -1 && room.IsBuilt()) {
            target = index;
        }
        ++index;
    }
    row.earn += GameDataManager::GetBuildEarnMulCardCoefficient(building);
    // A building without items has a top of 0; the floor of 1 avoids dividing by zero and gives a
    // share of 0.
    row.lvupPercent =
        static_cast<float>(levels.bought) / static_cast<float>(std::max(levels.top, 1));

    // The button leads to the kind's first building, where a later one's room may not be built.
    const RoomData* room = Data().GetRoomData(row.id, row.targetBuilidIdx, std::max(target, 0));
    row.targetRoomIdx = room && room->IsBuilt() ? std::max(target, 0) : 0;
}

}  // namespace

std::vector<NewBuidldingDomain> NewBuidldingDomain::List() {
    const float factor = CardSystem::GetCost(CardSystem::CardCostType::CreateBuilding, 0);
    std::vector<NewBuidldingDomain> rows;
    for (const BuildingData& building : Data().GetMapData().buildings) {
        // GetBuildingsData covers the whole kind, so a later building of it would only repeat the
        // row.
        if (std::ranges::count(rows, building.id, &NewBuidldingDomain::id) > 0) {
            continue;
        }
        const BuildingConfig& config = Tables().BuildingConfig().at(building.id);
        const std::vector<BuildingData*>& kind = Data().GetBuildingsData(building.id);
        // Once the kind is complete, nextIdx equals builtMax and is no valid index, so check
        // IsComplete before using it.
        rows.push_back({
            .id = building.id,
            .builtNum = static_cast<int>(std::ranges::count_if(kind, &BuildingData::IsBuilt)),
            .builtMax = static_cast<int>(kind.size()),
            .name = config.name,
            .des = config.des1,
            .cost = config.cost * factor,
            .nextIdx = FirstIndex(kind, false),
        });
    }
    // False sorts before true: an unfinished kind at 900 precedes a finished one at 100. Equal
    // prices keep the campus order.
    std::ranges::stable_sort(rows, {}, [](const NewBuidldingDomain& row) {
        return std::pair(row.IsComplete(), row.cost);
    });
    return rows;
}

std::vector<SubBuidldingShouRuDomain> SubBuidldingShouRuDomain::List() {
    std::vector<SubBuidldingShouRuDomain> rows;
    for (const BuildingData& building : Data().GetMapData().buildings) {
        if (!building.IsBuilt()) {
            continue;
        }
        const auto row = std::ranges::find(rows, building.id, &SubBuidldingShouRuDomain::id);
        if (row != rows.end()) {
            AddBuilding(*row, building);
        } else if (const std::optional<Timeline> hours = OpeningHours(building)) {
            rows.push_back({
                .id = building.id,
                .name = Tables().BuildingConfig().at(building.id).name,
                .openTime = HoursText(*hours),
                .targetBuilidIdx = FirstIndex(Data().GetBuildingsData(building.id), true),
            });
            AddBuilding(rows.back(), building);
        }
    }
    return rows;
}

std::vector<SubSuSheShouRuDomain> SubSuSheShouRuDomain::List() {
    std::vector<SubSuSheShouRuDomain> rows;
    int bIdx = 0;
    for (const BuildingData* dormitory : Data().GetBuildingsData(BuildingID::Dormitory)) {
        int rIdx = 0;
        for (const RoomData& room : dormitory->rooms) {
            if (dormitory->IsBuilt() && room.IsBuilt() && room.id == RoomID::BedRoom) {
                Levels levels;
                levels.Add(room);
                // The record is made before it is appended, so with two rows present the next gets
                // number 3.
                rows.push_back({
                    .curLv = levels.bought,
                    .curMaxLv = levels.top,
                    .earn = GameDataManager::GetRoomEarn(room) * Global::MoneyAddition(room.id),
                    .targetBuilidIdx = bIdx,
                    .targetRoomIdx = rIdx,
                    .number = static_cast<int>(rows.size()) + 1,
                });
            }
            // Both indexes also advance past what the list leaves out, because they are positions
            // in the full lists and not in rows.
            ++rIdx;
        }
        ++bIdx;
    }
    return rows;
}

std::vector<SubWorkerDomain> SubWorkerDomain::List() {
    std::vector<SubWorkerDomain> rows;
    for (const auto& [id, role] : Tables().RoleConfig()) {
        if (!role.isNeedZhaoMu) {
            continue;
        }
        if (const WorkerSummary staff = Data().GetBuildingAboutWorkers(role); staff.sumWorker > 0) {
            const std::vector<BuildingData*>& places = Data().GetBuildingsData(role.targetBuildIds);
            // The staff work the hours of the first built place. If none were built, at would
            // throw, so a positive sumWorker has to imply a built workplace.
            const BuildingID workplace = places.at(FirstIndex(places, true))->id;
            rows.push_back({
                .id = id,
                .name = role.name,
                .workTime = HoursText(WorkingHours(workplace)),
                .cost = staff.sumCost,
                .curCount = staff.curWorker,
                .maxCount = staff.sumWorker,
            });
        }
    }
    return rows;
}

}  // namespace marrowfen
