// How a student chooses the room it goes to next.
#include <algorithm>

#include "core/global.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/scene/frame_time.h"
#include "roles/events/role_event.h"
#include "roles/students/student.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

using Limit = StudentActivityLimitType;

// Puts a kind of room ahead of or behind the unshifted ones, as long as configured priorities
// differ by less than this. A priority of 30 becomes -470 or 530.
constexpr int kNeedPriorityShift = 500;
// Stored when such a visit starts and lowered once an hour; the room is due again at 0.
constexpr int kHoursBetweenVisits = 3;
// A new hour and the end of a visit are seen at once; this is for what the player changes.
constexpr float kScanInterval = 0.5F;

bool Serves(const RoomCondition& activity, StudentPropertyName need) {
    const auto& needs = activity.targetProperties;
    return std::find(needs.begin(), needs.end(), need) != needs.end();
}

}  // namespace

void Student::CheckEventPriority() {
    const StudentPropertyName lowest = property.GetMin();
    // During lessons, a student with no low need keeps to the configured order. With a low need,
    // or outside lessons, needs shift the order.
    const bool followsNeeds =
        property.GetPropertyValue(lowest) < kLowNeed ||
        !TimeManager::GetInstance().IsOpenedSchedule(ScheduleType::ShangKe, 0);
    _rePriorityList.clear();
    for (const auto& [type, activity] : GameConfigManager::instance().StudentActivity()) {
        const GameManager::Rooms& rooms = GameManager::GetInstance().GetRoomsByType(type);
        // The registration room is only for those not yet registered, and a kind with no built
        // room is left out, so the scan never meets either.
        if ((type == RoomType::BaoDaoShi && IsRegistered) ||
            std::ranges::none_of(rooms, [](const Ref<Room>& room) { return room->IsBuilt; })) {
            continue;
        }
        int priority = activity.priority;
        // The lowest need is tested first, so a room that serves both the lowest and the highest
        // need moves forward. The same holds when all four are equal and both are the same need.
        if (followsNeeds && Serves(activity, lowest)) {
            priority -= kNeedPriorityShift;
        } else if (followsNeeds && Serves(activity, property.GetMax())) {
            priority += kNeedPriorityShift;
        }
        _rePriorityList.push_back({type, priority, activity.roomLimitType});
    }
    // Shuffling first and then sorting stably leaves kinds of equal priority in random order. With
    // a sort alone, ties would follow the order of the configuration for every student.
    Global::Shuffle(_rePriorityList);
    std::stable_sort(_rePriorityList.begin(), _rePriorityList.end(),
                     [](const REDomain& a, const REDomain& b) { return a.Priority < b.Priority; });
    // Makes the next scan run at once instead of waiting out the interval.
    _untilScan = 0;
}

void Student::CountDownHourLimits() {
    for (const REDomain& entry : _rePriorityList) {
        const auto limit = _LimitDic.find(entry.RoomType);
        // Only hour limits count down. For the other limited kinds the same map holds a period
        // number, which must stay as it was stored. A count stops at 0, which means due.
        if (entry.LimitType == Limit::HourLimit && limit != _LimitDic.end() && limit->second > 0) {
            --limit->second;
        }
    }
}

void Student::ScanPriorities() {
    _untilScan -= Time::Delta();
    // Scans when the interval has run out, or at once when the current event is completed, so that
    // a student doesn't stand idle for up to half a second.
    if (_untilScan > 0 && !m_CurrentRE->isCompleted) {
        return;
    }
    _untilScan = kScanInterval;
    for (const REDomain& entry : _rePriorityList) {
        // True means the matter is settled, by a new target or by keeping the present one, so
        // lower entries aren't tried.
        if (Decides(entry)) {
            return;
        }
    }
}

bool Student::Decides(const REDomain& entry) {
    const RoomType type = entry.RoomType;
    // These rooms ignore business periods and leave no entry in _LimitDic.
    if (entry.LimitType == Limit::NoLimit) {
        return changeRoomTarget(type);
    }
    const std::optional<int> period = TimeManager::GetInstance().IsBusiness(type);
    if (!period) {
        return false;
    }
    const auto limit = _LimitDic.find(type);
    // A room never visited is due. One visited in period 1 is due again in period 2, and an
    // hour-limited one when its count has reached 0.
    const bool isDue = limit == _LimitDic.end() ||
                       (entry.LimitType == Limit::TimeLineLimit && limit->second != *period) ||
                       (entry.LimitType == Limit::HourLimit && limit->second == 0);
    if (!isDue) {
        // The limit is stored as soon as the visit starts, so a visit under way is no longer due.
        // Keeping to it here stops a lower entry from calling the student away.
        return IsHeadingFor(type);
    }
    return changeRoomTarget(type,
                            entry.LimitType == Limit::HourLimit ? kHoursBetweenVisits : *period);
}

bool Student::IsHeadingFor(RoomType type) const {
    return !m_CurrentRE->isCompleted &&
           GameConfigManager::instance().GetRoomType(TargetRoomId) == type;
}

std::vector<Room*> Student::RoomsOpenToMe(RoomType type) const {
    std::vector<Room*> rooms;
    for (const Ref<Room>& room : GameManager::GetInstance().GetRoomsByType(type)) {
        const Building& building = room->Parent();
        // A student may use only the dormitory building that holds its own bed.
        const bool isOthersDormitory = building.id == BuildingID::Dormitory &&
                                       building.Uid != Global::GetBuildingUid(RegisterPointUid);
        // Where the kind of room needs staff, one worker anywhere in the building is enough.
        if (room->IsBuilt && !isOthersDormitory &&
            (!Global::IsNeedWorker(type) ||
             !GameDataManager::instance().GetBuildingData(building.Uid).workers.empty())) {
            rooms.push_back(room.Get());
        }
    }
    return rooms;
}

bool Student::changeRoomTarget(RoomType type, std::optional<int> limitOnArrival) {
    if (RoomsOpenToMe(type).empty()) {
        return false;
    }
    if (!IsHeadingFor(type)) {
        // The choice waits until the current event has wound down. If the student is already
        // heading for this kind nothing is interrupted, but the answer is still true.
        m_CurrentRE->EndingEvent([=, this] { ChooseRoom(type, limitOnArrival); });
    }
    return true;
}

void Student::ChooseRoom(RoomType type, std::optional<int> limitOnArrival) {
    // Things may have changed while the last event was ending: the student may have lost its place
    // or begun another event. The rooms are looked up again below for the same reason.
    if (!IsRegistered || !IsInRoutine() || !m_CurrentRE->isCompleted) {
        return;
    }
    const std::vector<Room*> rooms = RoomsOpenToMe(type);
    if (rooms.empty()) {
        return;
    }
    Room& best = **std::min_element(rooms.begin(), rooms.end(),
                                    [](Room* a, Room* b) { return a->CompareTo(*b) < 0; });
    // Among several of one id the visit picks its own, so no room can be counted on yet.
    if (std::count_if(rooms.begin(), rooms.end(), [&](Room* r) { return r->id == best.id; }) == 1) {
        ++best.WillEnterRoleNum;
    }
    SetRoomTarget(best.id);
    m_CurrentRE->StartEvent([=, this] {
        // Stored when the visit starts, not when the room is chosen, so a visit that never starts
        // leaves the room due.
        if (limitOnArrival) {
            _LimitDic[type] = *limitOnArrival;
        }
    });
}

}  // namespace marrowfen
