// What the timetable says is open now, and the doors that show it.
#include <algorithm>

#include "core/global.h"
#include "data/config/game_config_manager.h"
#include "engine/animation/animator.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

// The animator parameter that SetDoor writes.
constexpr ParameterId Opening = "Opening";

// True when the entry lists the room type among those it controls. An entry may list several
// types, so lookups by type scan the whole table.
bool Governs(const ActivitySchedule& entry, RoomType type) {
    return std::ranges::count(entry.impactRoomTypes, type) > 0;
}

// Rooms that have no door node or are not built yet are left alone. A door stays open outside
// hours while RoleNum is above 0, so nobody is shut in.
void SetDoor(const Room& room, bool inHours) {
    const Node* door = room.GetNode().Find("环境/door");
    if (door && room.IsBuilt) {
        for (Animator* leaf : door->AllInChildren<Animator>()) {
            leaf->SetBool(Opening, inHours || room.RoleNum > 0);
        }
    }
}

}  // namespace

// Both tables are cleared first because the periods are appended, and a second parse would
// otherwise list each of them twice. The ready flag is raised last, once the tables can be read.
void TimeManager::ParseSchedules() {
    OpenTimeDic.clear();
    BusinessTimeDic.clear();
    for (const auto& [type, entry] : GameConfigManager::instance().ActivitySchedule()) {
        OpenTimeDic[type] = Timeline::Parse(entry.openCLoseTime);
        std::vector<Timeline>& periods = BusinessTimeDic[type];
        for (const std::string& period : entry.businessTime) {
            periods.push_back(Timeline::Parse(period));
        }
    }
    _curMapID = Global::curMapID();
    IsInit() = true;
}

// With opening hours 8~17, the shift of -1 holds from 7 to 15 and the shift of 1 from 9 to 17, so
// together they cover 7 to 17.
void TimeManager::CheckDoor() const {
    for (const auto& [type, entry] : GameConfigManager::instance().ActivitySchedule()) {
        // From an hour before opening to an hour after closing, for the staff.
        const bool inHours = IsOpenedSchedule(type, -1) || IsOpenedSchedule(type, 1);
        for (const RoomType roomType : entry.impactRoomTypes) {
            for (const Ref<Room>& room : GameManager::GetInstance().GetRoomsByType(roomType)) {
                SetDoor(*room, inHours);
            }
        }
    }
}

// The type must have an entry in the parsed timetable, since at() throws for a missing one.
bool TimeManager::IsOpenedSchedule(ScheduleType type, int delay) const {
    return OpenTimeDic.at(type).Holds(_hour, delay);
}

// Default stands for no timetable and counts as open at any hour. It is tested first, so the table
// is not searched for it.
bool TimeManager::IsBusinessSchedule(ScheduleType type) const {
    return type == ScheduleType::Default ||
           std::ranges::any_of(BusinessTimeDic.at(type),
                               [this](Timeline period) { return IsBusiness(period); });
}

bool TimeManager::IsBusinessSchedule(BuildingID buildingID, RoomID roomId) const {
    const GameConfigManager& config = GameConfigManager::instance();
    // A building without rooms cannot be asked with RoomID{}, because at(0) throws on an empty
    // list.
    const RoomType roomType = config.GetRoomType(
        roomId == RoomID{} ? config.BuildingConfig().at(buildingID).roomIds.at(0) : roomId);
    if (roomType == RoomType::SuShe) {
        return true;
    }
    // If several entries govern the type, the last in the table decides. If none does, Default
    // remains and the room counts as open.
    ScheduleType last = ScheduleType::Default;
    for (const auto& [type, entry] : config.ActivitySchedule()) {
        if (Governs(entry, roomType)) {
            last = type;
        }
    }
    return IsBusinessSchedule(last);
}

// Returns a position in the type's period list. With 8~12 and 14~18, hour 15 gives 1, while hour
// 12 gives none because the end hour is excluded. Position 0 is a valid answer, so test whether
// there is a value, not whether it is non-zero. A type that no entry governs also gives none.
std::optional<int> TimeManager::IsBusiness(RoomType roomType) const {
    for (const auto& [type, entry] : GameConfigManager::instance().ActivitySchedule()) {
        if (!Governs(entry, roomType)) {
            continue;
        }
        const std::vector<Timeline>& periods = BusinessTimeDic.at(type);
        const auto now =
            std::ranges::find_if(periods, [this](Timeline period) { return IsBusiness(period); });
        if (now != periods.end()) {
            return static_cast<int>(now - periods.begin());
        }
    }
    return std::nullopt;
}

std::optional<int> TimeManager::IsBusiness(RoomID roomID) const {
    return IsBusiness(GameConfigManager::instance().GetRoomType(roomID));
}

}  // namespace marrowfen
