/*
 * Checks which entry and which character a dismissal takes, and how many work positions a building
 * offers a role. The expected values are worked out first, from a copy of the list and from the
 * items in the scene, and then held against what the event or WorkManager does. The last steps
 * change the save by hand, so the scene has to be counted before them.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "data/config/game_config_manager.h"
#include "play/people_test.h"
#include "roles/staff/work_manager.h"
#include "roles/staff/worker.h"

namespace marrowfen {
namespace {

using testing::ElementsAreArray;

class StaffingRules : public PeopleTest {
protected:
    static const RoleConfig& Row(RoleID role) {
        return GameConfigManager::instance().RoleConfig().at(role);
    }
    // Roles without this mark come by themselves, and a dismissal must leave them alone.
    static bool IsHired(RoleID role) { return Row(role).isNeedZhaoMu; }
    static std::vector<RoleID>& Staff(BuildingID building) {
        return Data().GetBuildingData(building, 0).workers;
    }
    // Whether each of the role's characters works, oldest first.
    static std::vector<bool> Working(RoleID role) {
        std::vector<bool> working;
        for (const Ref<RoleBase>& each : Campus().RolesOf(role)) {
            working.push_back(dynamic_cast<const Worker&>(*each).IsWorking);
        }
        return working;
    }
    // The built, levelled target items of the role in the building, as the scene has them.
    static int ItemsToWorkAt(const RoleConfig& role, BuildingID building) {
        int items = 0;
        for (const Ref<Room>& room : Campus().GetBuilding(building, 0)->rooms) {
            for (const Ref<Item>& item : room->items) {
                // Adds 1 or 0 for each item, even if the role's row should name its kind twice.
                items += room->IsBuilt && item->Lv > 0 &&
                         std::ranges::count(role.targetItemIds, item->id) > 0;
            }
        }
        return items;
    }
};

TEST_F(StaffingRules, ADismissalTakesTheLastHiredEntryAndStopsTheNewestOfThatRoleThere) {
    StartAt(12);
    std::vector<RoleID>& canteen = Staff(BuildingID::Canteen);
    // Hired cooks, then the servers who come by themselves: the last entry is no hire.
    std::stable_partition(canteen.begin(), canteen.end(), IsHired);
    ASSERT_FALSE(IsHired(canteen.back()));
    std::vector<RoleID> expected = canteen;
    // Entries of one role are alike, so it makes no difference which cook is taken out: cook,
    // cook, server becomes cook, server either way.
    expected.erase(std::ranges::find(expected, RoleID::ChuShi));
    std::vector<bool> cooks = Working(RoleID::ChuShi);
    // One cook has to stay at work to show that only the newest stops.
    ASSERT_GE(cooks.size(), 2U);
    cooks.back() = false;
    const std::vector<bool> servers = Working(RoleID::DaFan);
    const float money = Data().GetMoney();

    EventManager::OnJieGu().BroadCastEvent({BuildingID::Canteen}, 0);
    EXPECT_THAT(canteen, ElementsAreArray(expected));
    EXPECT_THAT(Working(RoleID::ChuShi), ElementsAreArray(cooks));
    EXPECT_THAT(Working(RoleID::DaFan), ElementsAreArray(servers));
    EXPECT_EQ(Data().GetMoney(), money);

    // Nobody there was hired: nothing changes.
    const std::vector<RoleID> desks = Staff(BuildingID::Register);
    EventManager::OnJieGu().BroadCastEvent({BuildingID::Register}, 0);
    EXPECT_THAT(Staff(BuildingID::Register), ElementsAreArray(desks));
    EXPECT_THAT(Working(RoleID::DengJiYuan), testing::Each(true));
}

TEST_F(StaffingRules, EachBuiltLevelledItemOfTheRoleIsOneWorkPosition) {
    StartAt(10);
    for (const auto& [id, role] : GameConfigManager::instance().RoleConfig()) {
        if (role.targetBuildIds.empty()) {
            continue;
        }
        const BuildingID building = role.targetBuildIds.front();
        // A target building may not stand on this campus; its role is then passed over.
        if (Campus().GetBuilding(building, 0)) {
            SCOPED_TRACE(EnumName(id));
            EXPECT_EQ(WorkManager::WorkerPosNum(building, 0, id), ItemsToWorkAt(role, building));
        }
    }

    const RoleConfig& doctor = Row(RoleID::YiSheng);
    const int desks = ItemsToWorkAt(doctor, BuildingID::Clinic);
    // With two or more, taking one away still leaves a number above zero, so the last check can
    // tell a closed room from a single lost desk.
    ASSERT_GE(desks, 2);
    RoomData& room = Data().GetBuildingData(BuildingID::Clinic, 0).rooms.at(0);
    const auto desk = std::ranges::find_if(room.items, [&](const ItemData& item) {
        return std::ranges::count(doctor.targetItemIds, item.id) > 0;
    });
    desk->Lv = 0;
    EXPECT_EQ(WorkManager::WorkerPosNum(BuildingID::Clinic, 0, RoleID::YiSheng), desks - 1);
    // The whole count drops to zero, which needs all the clinic's desks to be in this one room.
    room.isBuilt = 0;
    EXPECT_EQ(WorkManager::WorkerPosNum(BuildingID::Clinic, 0, RoleID::YiSheng), 0);
}

}  // namespace
}  // namespace marrowfen
