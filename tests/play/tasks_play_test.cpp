/*
 * Plays the task list through its buttons, from the row that leads to a purchase to the claim that
 * pays for it, and checks the money and the completed ids. FollowTheTask brings the first three
 * tests to one starting point: no tutorial, the clock at 22:00 and an award ready to be claimed.
 * The last test goes around the buttons: it replaces the campus's open tasks and lets the
 * simulation run until they advance.
 */
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "support/play_test.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

class TasksPlayTest : public PlayTest {
protected:
    static constexpr int kBuildTeaching = 2;
    // At this rate a game hour lasts 720 / 24 = 30 seconds.
    static constexpr double kSecondsInAGameDay = 720;

    static GameDataManager& Data() { return GameDataManager::instance(); }
    static float Award() {
        return GameConfigManager::instance().TaskConfig().at(kBuildTeaching).awardValue;
    }

    // Matches the end of the path, so the place in the list decides and not the task shown there.
    // Rows count from 0: ButtonOfRow(1) is the second.
    static Vec2 ButtonOfRow(int row) {
        for (const Observe::UiNode& node : Observe::Ui()) {
            if (node.control && node.path.ends_with(fmt::format("Content/{}/Button", row))) {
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
        // The same button serves twice. Before the purchase it leads to the thing to buy; once the
        // list is opened again, a tap on it claims the award.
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
    // The claim itself adds nothing. The award is in the money only after the two seconds run
    // below, while the list has already moved on to another task.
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
    // No time runs between the claim and the pause, so the award is still on its way and the
    // relaunched game can know of it only from the save.
    driver->Pause();
    Launch();
    EXPECT_EQ(Data().GetMoney(), before + Award());
    EXPECT_EQ(Data().GetMapData().taskCompletedIds, std::vector{kBuildTeaching});
}

TEST_F(TasksPlayTest, TheLastClaimPutsTheButtonAwayAndTheListSaysWhy) {
    FollowTheTask();
    Press("Task/Container/Close");
    MapData& campus = Data().GetMapData();
    std::erase_if(campus.tasks, [](const TaskData& task) { return task.id != kBuildTeaching; });
    for (const auto& [id, task] : GameConfigManager::instance().TaskConfig()) {
        // The task to be claimed stays out of the completed ids, because the claim is what adds
        // it.
        if (id != kBuildTeaching) {
            campus.taskCompletedIds.push_back(id);
        }
    }
    Press("Main/TaskButton");
    EXPECT_FALSE(Observe::FindControl("Main/TaskButton"));
    Press("Btn_Task");
    EXPECT_TRUE(Sees("都办完了"));
}

// Only real students can show that the items which tasks count are ever used.
TEST_F(TasksPlayTest, SlowStudentsAdvanceEveryUseAndGraduationTask) {
    for (const MapID campus : {MapID::QingBei, MapID::ChuShi}) {
        options.map = ToInt(campus);
        Start(Staging::FullyBuiltSave());
        // A reference to the live list and not a copy, so allAdvanced sees the values that the
        // game changes.
        std::vector<TaskData>& open = Data().GetMapData().tasks;
        open.clear();
        for (const auto& [id, task] : GameConfigManager::instance().TaskConfig()) {
            if (task.taskType == TaskType::CompleteEvent || task.taskType == TaskType::Graduation) {
                open.push_back({id, 0});
            }
        }
        const auto allAdvanced = [&] { return std::ranges::count(open, 0, &TaskData::value) == 0; };
        driver->RunUntil(allAdvanced, 4 * kSecondsInAGameDay);
        for (const TaskData& task : open) {
            EXPECT_GT(task.value, 0)
                << GameConfigManager::instance().TaskConfig().at(task.id).minDes;
        }
    }
}

}  // namespace
}  // namespace marrowfen
