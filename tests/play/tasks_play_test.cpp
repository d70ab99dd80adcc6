#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "support/play_test.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

class TasksPlayTest : public PlayTest {
protected:
    static constexpr int kBuildTeaching = 2;

    static GameDataManager& Data() { return GameDataManager::instance(); }
    static float Award() {
        return GameConfigManager::instance().TaskConfig().at(kBuildTeaching).awardValue;
    }

    static Vec2 ButtonOfRow(int row) {
        for (const Observe::UiNode& node : Observe::Ui()) {
            if (node.control && node.path.ends_with("TaskRow/Button") && row-- == 0) {
                return node.at;
            }
        }
        Fail("there is no such row");
    }

    // Ends with the task list open, and the second row's award waiting.
    void FollowTheTask() {
        Json save = Staging::SaveWithoutTutorial();
        save.Set("lastLoginDate", "2026/3/2");
        Start(save);
        // At night nobody comes to pay an admission fee.
        TimeManager::GetInstance().SetHourAndMinute(22, 0);
        Press("Btn_Task");
        driver->Tap(ButtonOfRow(1));
        Press("Buy");
        Press("Btn_Task");
    }
};

TEST_F(TasksPlayTest, ATaskLeadsToItsPurchaseAndPaysAsTheCoinsArrive) {
    FollowTheTask();
    EXPECT_TRUE(Sees("1/1") && Sees("领取"));
    const float before = Data().GetMoney();
    driver->Tap(ButtonOfRow(1));
    EXPECT_EQ(Data().GetMoney(), before);
    EXPECT_FALSE(Sees("建造教学楼"));
    EXPECT_TRUE(Sees("双层床"));
    Run(2);
    EXPECT_EQ(Data().GetMoney(), before + Award());
}

TEST_F(TasksPlayTest, AnAwardInFlightSurvivesAKill) {
    FollowTheTask();
    const float before = Data().GetMoney();
    driver->Tap(ButtonOfRow(1));
    driver->Pause();
    Launch();
    EXPECT_EQ(Data().GetMoney(), before + Award());
    EXPECT_EQ(Data().GetMapData().taskCompletedIds, std::vector{kBuildTeaching});
}

}  // namespace
}  // namespace marrowfen
