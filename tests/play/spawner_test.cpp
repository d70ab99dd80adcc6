#include <gmock/gmock.h>

#include "data/config/game_config_manager.h"
#include "play/people_test.h"

namespace marrowfen {
namespace {

class SpawnerPlay : public PeopleTest {
protected:
    // From now on the spawner checks in every frame, so one frame is one check.
    static void CheckEveryFrame() { Spawner::GetInstance().spawnerInterval = 0; }

    static int Here(RoleID kind) { return Campus().GetRoleAmount(kind); }
    static int Everyone() {
        int count = 0;
        for (const auto& [kind, roles] : Campus().RoleDic) {
            count += static_cast<int>(roles.size());
        }
        return count;
    }
    static int Hired(RoleID kind) {
        int count = 0;
        for (const BuildingData& building : Record().buildings) {
            count += building.CountOf(kind);
        }
        return count;
    }
    // Of bought beds in built rooms: read from the save and the bed's row, not from the campus that
    // the spawner asks.
    static int BedPlaces() {
        const ItemConfig& bed = GameConfigManager::instance().ItemConfig().at(ItemID::Chuang);
        const auto places = std::ranges::count(bed.points, RoleID::XueSheng, &PointConfig::RoleId);
        int beds = 0;
        for (const BuildingData& building : Record().buildings) {
            for (const RoomData& room : building.rooms) {
                if (!building.IsBuilt() || !room.IsBuilt()) {
                    continue;
                }
                beds +=
                    static_cast<int>(std::ranges::count_if(room.items, [](const ItemData& item) {
                        return item.id == ItemID::Chuang && item.Lv > 0;
                    }));
            }
        }
        return beds * static_cast<int>(places);
    }
};

// Teachers, cashiers and doctors start at 07:00, so a campus started then has none of them yet,
// while registration is open and beds are free.
TEST_F(SpawnerPlay, EachCheckBringsOneCharacterAndMissingStaffComeBeforeAnyStudent) {
    StartAt(7);
    int missing = 0;
    for (const RoleID kind : {RoleID::LaoShi, RoleID::ShouYinYuan, RoleID::YiSheng}) {
        ASSERT_EQ(Here(kind), 0) << EnumName(kind);
        missing += Hired(kind);
    }
    ASSERT_GT(missing, 1);
    const int before = Everyone();
    CheckEveryFrame();
    for (int check = 1; check <= missing + 3; ++check) {
        driver->RunFrames(1);
        ASSERT_EQ(Everyone(), before + check) << "check " << check;
        ASSERT_EQ(Here(RoleID::XueSheng), std::max(0, check - missing)) << "check " << check;
    }
}

TEST_F(SpawnerPlay, StudentsComeInRegistrationHoursUpToTheBedPlacesButNotToANewPlayer) {
    Json save = Staging::SaveWithoutTutorial();
    // One bed that has not been bought, which must not count.
    bool isBedLeftUnbought = false;
    for (Json& building : save.Find("maps")->AsArray()[0].Find("buildings")->AsArray()) {
        for (Json& room : building.Find("rooms")->AsArray()) {
            for (Json& item : room.Find("items")->AsArray()) {
                if (!isBedLeftUnbought && item["id"].AsInt() == ToInt(ItemID::Chuang) &&
                    item["Lv"].AsInt() > 0) {
                    item.Set("Lv", 0);
                    isBedLeftUnbought = true;
                }
            }
        }
    }
    ASSERT_TRUE(isBedLeftUnbought);
    StartAt(9, save);
    ASSERT_EQ(TimeManager::GetInstance().BusinessTimeDic.at(ScheduleType::BaoDao).size(), 1U);
    const Timeline open = TimeManager::GetInstance().BusinessTimeDic.at(ScheduleType::BaoDao).at(0);

    struct Case {
        const char* name;
        int hour;
        bool isNewPlayer;
        bool comes;
    };
    const std::vector<Case> cases{
        {"the hour before", open.startTime - 1, false, false},
        {"the first hour", open.startTime, false, true},
        {"the last hour", open.endTime - 1, false, true},
        {"the hour after", open.endTime, false, false},
        {"a new player", open.startTime + 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAt(c.hour, save);
        if (c.isNewPlayer) {
            // Only the stored step: the tutorial's sequence would bring a student of its own.
            Data().SetGuideStepId(ToInt(GuideId::BaoDao));
        }
        ASSERT_EQ(Here(RoleID::XueSheng), 0);
        const int beds = BedPlaces();
        ASSERT_GT(beds, 0);
        CheckEveryFrame();
        int most = 0;
        for (int check = 0; check < 3 * beds + 60; ++check) {
            driver->RunFrames(1);
            most = std::max(most, Here(RoleID::XueSheng));
        }
        EXPECT_EQ(most, c.comes ? beds : 0);
        EXPECT_EQ(Here(RoleID::XueSheng), c.comes ? beds : 0);
        // Staff come all the same.
        ASSERT_GT(Hired(RoleID::DengJiYuan), 0);
        EXPECT_EQ(Here(RoleID::DengJiYuan), Hired(RoleID::DengJiYuan));
    }
}

}  // namespace
}  // namespace marrowfen
