/*
 * Works out how much of each need items and rooms restore, and which needs the students are short
 * of. Values come from the config row at an item's current level; items that improve others are
 * matched through interactID, and staffing is asked of the living campus. GetItemRealValue looks
 * from one item at its improvers, while GetRoomTotalItemValue goes through the room once and
 * multiplies each improver by what it improves. The sums are made afresh on each call.
 */
#include <algorithm>

#include "core/constants/config.h"
#include "core/global.h"
#include "data/campus_link.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"

namespace marrowfen {
namespace {

const ItemConfig& RowOf(const ItemData& item) {
    return GameConfigManager::instance().ItemConfig().at(item.id);
}

// An item with work points needs someone at one of them.
bool HasItsStaff(const ItemConfig& row, Uid itemUid) {
    bool needsStaff = false;
    for (const PointConfig& point : row.points) {
        // Points for students or customers need no staff. One staffed point is enough, and an item
        // with no staff points passes.
        if (!Global::isStudentOrCustomer(point.RoleId)) {
            if (LivingCampus().IsStaffed(itemUid, point.RoleId)) {
                return true;
            }
            needsStaff = true;
        }
    }
    return !needsStaff;
}

void AddValues(NeedValues& sums, const ItemData& item, int times = 1) {
    const ItemDetailConfig& level = RowOf(item).Level(item.Lv);
    for (size_t i = 0; i < level.valueIds.size(); ++i) {
        if (level.valueIds[i] != StudentPropertyName::Default) {
            // Slots marked Default are skipped. The ids and values run in parallel, and at throws
            // if the values are fewer. A value of 5 counted 3 times adds 15.
            sums[level.valueIds[i]] += level.values.at(i) * static_cast<float>(times);
        }
    }
}

// An item that improves others counts once for each of them that is bought.
int TimesCounted(const ItemConfig& row, const RoomData& room) {
    // An ordinary item counts once. An improver starts from 0: with three bought items of the kind
    // it improves it counts 3 times, with none not at all.
    int times = row.interactID.empty() ? 1 : 0;
    for (const ItemID improved : row.interactID) {
        for (const ItemData& item : room.items) {
            times += item.id == improved && item.Lv > 0 ? 1 : 0;
        }
    }
    return times;
}

}  // namespace

NeedValues GameDataManager::GetItemRealValue(Uid itemUid) {
    const RoomData& room = RoomAt(itemUid);
    const ItemData& item = GetItemData(itemUid);
    NeedValues sums;
    if (room.isBuilt == 0 || item.Lv == 0) {
        return sums;
    }
    AddValues(sums, item);
    for (int i = 0; i < std::ssize(room.items); ++i) {
        const ItemData& other = room.items[i];
        const ItemConfig& row = RowOf(other);
        // An improver in the same room adds its values only when it is bought and has its staff.
        if (other.Lv != 0 && row.InteractsWith(item.id) &&
            HasItsStaff(row, Global::GetItemUid(itemUid, i))) {
            AddValues(sums, other);
        }
    }
    return sums;
}

NeedValues GameDataManager::GetItemsRealValue(const std::vector<Uid>& itemUids) {
    NeedValues sums;
    for (const Uid itemUid : itemUids) {
        for (const auto& [need, value] : GetItemRealValue(itemUid)) {
            // Needs are summed across the list, so an identifier given twice counts twice, and an
            // improver counts for each listed item it improves.
            sums[need] += value;
        }
    }
    return sums;
}

NeedValues GameDataManager::GetRoomTotalItemValue(Uid roomUid) {
    return GetRoomTotalItemValue(RoomAt(roomUid), roomUid);
}

NeedValues GameDataManager::GetRoomTotalItemValue(const RoomData& room, Uid roomUid) {
    NeedValues sums;
    for (int i = 0; i < std::ssize(room.items); ++i) {
        const ItemData& item = room.items[i];
        const ItemConfig& row = RowOf(item);
        // The test for 0 comes first, so without an identifier the living campus is not asked.
        // Whether the room is built is not checked here; that is up to the caller.
        if (item.Lv != 0 && (roomUid == 0 || HasItsStaff(row, Global::GetItemUid(roomUid, i)))) {
            AddValues(sums, item, TimesCounted(row, room));
        }
    }
    return sums;
}

std::vector<int> GameDataManager::GetMinProperty() {
    const std::vector<StudentData>& students = GetMapData().students;
    // Comparing the sum with half of the highest possible sum avoids dividing by the number of
    // students. With none, 0 is not below 0 and the list stays empty.
    const auto half = std::ssize(students) * Config::STUDENT_PORPERTY_MAX / 2;
    std::vector<int> low;
    for (int need = 0; need < ToInt(StudentPropertyName::Study); ++need) {
        float sum = 0;
        for (const StudentData& student : students) {
            // A need missing from a student's stored list counts as 0, which pulls the average
            // down.
            sum += need < std::ssize(student.property) ? student.property[need] : 0;
        }
        if (sum < static_cast<float>(half)) {
            low.push_back(need);
        }
    }
    return low;
}

}  // namespace marrowfen
