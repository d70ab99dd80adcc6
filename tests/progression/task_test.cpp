/*
 * Follows tasks from opening through counting to the claim, and checks that each one leads the
 * player somewhere useful. GotoTarget asks for a building, room or item screen by event; the
 * fixture answers with the matching purchase event, and the task counts that. A test therefore
 * completes a task by calling GotoTarget until CanClaim is true. Open tasks live in the save, and
 * ResetTask has to run after the save changes before the manager is asked about them.
 */
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "data/config/game_config_manager.h"
#include "progression/tasks/task_manager.h"
#include "world/campus_test.h"
#include "world/world_links.h"

namespace marrowfen {
namespace {

using testing::ElementsAre;

class TaskTest : public CampusTest {
public:
    // Records -1 when the red point is hidden, so one list shows both the changes and their order.
    void OnRedPoint(bool show, int id) { redPoints.push_back(show ? id : -1); }
    void OnBuilding(BuildingID id, int index) {
        EventManager::OnBuildingCreate().BroadCastEvent(id, index);
    }
    void OnRoom(BuildingID id, int index, int room) {
        EventManager::OnRoomCreate().BroadCastEvent(id, index, room);
    }
    void OnItem(BuildingID id, int index, int room, int item) {
        EventManager::OnItemLevelUp().BroadCastEvent(id, index, room, item);
    }

protected:
    // Whatever a task leads the player to is bought on the spot.
    TaskTest() {
        TaskLink::Connect(TaskManager::MakeLink());
        EventManager::OnTaskRedPointShow().Subscribe(this, &TaskTest::OnRedPoint);
        EventManager::OnShowBuildingUI().Subscribe(this, &TaskTest::OnBuilding);
        EventManager::OnShowRoomUI().Subscribe(this, &TaskTest::OnRoom);
        EventManager::OnShowBagUI().Subscribe(this, &TaskTest::OnItem);
    }

    static TaskManager& Tasks() { return TaskManager::instance(); }

    static std::vector<int> OpenIds() {
        std::vector<int> ids;
        for (const TaskData& task : Tasks().OpenTasks()) {
            ids.push_back(task.id);
        }
        return ids;
    }

    // Takes the first match in config order; an empty targetStart fits any target. Fail has to
    // leave the function, as no return follows it.
    static int FirstTask(TaskType type, std::string_view targetStart = {}) {
        for (const auto& [id, task] : GameConfigManager::instance().TaskConfig()) {
            if (task.taskType == type && task.targetData.starts_with(targetStart)) {
                return id;
            }
        }
        Fail("there is no such task");
    }

    // The save is written first because ResetTask sets the manager up from it.
    static void OpenOnly(std::vector<TaskData> tasks) {
        Data().GetMapData().tasks = std::move(tasks);
        Tasks().ResetTask();
    }

    std::vector<int> redPoints;
};

TEST_F(TaskTest, ThreeAreOpenAndAClaimOpensTheNextOnce) {
    Tasks().ResetTask();
    EXPECT_THAT(OpenIds(), ElementsAre(1, 2, 3));
    // Task 2 is open but not finished, and task 4 is not open yet; neither can be claimed.
    EXPECT_FALSE(Tasks().CompleteTask(2));
    EXPECT_FALSE(Tasks().CompleteTask(4));

    Tasks().TaskDic().at(3)->GotoTarget();
    Tasks().TaskDic().at(2)->GotoTarget();
    // ResetTask hides the red point, and finishing task 3 shows it. Task 2 finishes while the
    // point is already showing, so it sends nothing until 3 is claimed and the point passes to it.
    EXPECT_THAT(redPoints, ElementsAre(-1, 3));
    EXPECT_TRUE(Tasks().CompleteTask(3));
    EXPECT_FALSE(Tasks().CompleteTask(3));
    EXPECT_TRUE(Tasks().CompleteTask(2));
    EXPECT_THAT(redPoints, ElementsAre(-1, 3, 2, -1));

    Reopen();
    Tasks().ResetTask();
    // Task 1 was left unfinished and keeps its place, while 4 and 5 have taken the two claimed
    // places, and this survives a reload.
    EXPECT_THAT(OpenIds(), ElementsAre(1, 4, 5));
}

TEST_F(TaskTest, UsesCountOnlyTheListedItemsAndGoOnPastTheTarget) {
    Tasks().ResetTask();
    for (const ItemID used :
         {ItemID::DengJiChu, ItemID::Chuang, ItemID::DengJiChu, ItemID::DengJiChu}) {
        Tasks().UpdateCompleteEventTask(used);
    }
    Tasks().FreshTasks();
    // Chuang is not on the first task's list, so four uses count as 3.
    EXPECT_EQ(Tasks().OpenTasks()[0].value, 3);
    // A refresh must not take the red point from a task that waits to be claimed.
    EXPECT_THAT(redPoints, ElementsAre(-1, 1, 1));
}

TEST_F(TaskTest, GraduationsAndUnlockingAreReadFromTheSave) {
    const int graduation = FirstTask(TaskType::Graduation);
    const int unlocking = FirstTask(TaskType::UnLockMap);
    OpenOnly({{graduation, 0}, {unlocking, 0}});
    // The 99 must have no effect, since the count comes from graduationNum in the save. Below, the
    // call passes 0 and the task still completes, because the save says 1.
    Tasks().UpdateNormalTask(TaskType::Graduation, 99);
    EXPECT_FALSE(Tasks().CanClaim(graduation) || Tasks().CanClaim(unlocking));
    Data().GetMapData().graduationNum = 1;
    Data().UnLockMap(MapID::ChuShi);
    Tasks().UpdateNormalTask(TaskType::Graduation, 0);
    Tasks().UpdateUnLockMap();
    EXPECT_TRUE(Tasks().CanClaim(graduation) && Tasks().CanClaim(unlocking));
}

TEST_F(TaskTest, TheWayToARoomLeadsThroughItsBuildingAndTheRoomsBeforeIt) {
    const int chemistry = FirstTask(TaskType::BuildRoom, "8,");
    OpenOnly({{chemistry, 0}});
    int purchases = 0;
    // GotoTarget returns false once there is nothing left to buy. The cap of 10 ends the loop if
    // that does not happen.
    while (purchases < 10 && Tasks().TaskDic().at(chemistry)->GotoTarget()) {
        EXPECT_TRUE(World().GetBuilding(BuildingID::Teaching, 0)->IsBuilt);
        // The building must stand after the first purchase, and the task becomes claimable at the
        // third, not before.
        EXPECT_EQ(Tasks().CanClaim(chemistry), ++purchases == 3);
    }
    EXPECT_EQ(purchases, 3);
}

TEST_F(TaskTest, FollowingEachPurchaseTaskInOrderCompletesIt) {
    for (const auto& [id, row] : GameConfigManager::instance().TaskConfig()) {
        // Relies on the enum order: the types up to LvUpItem are the ones that purchases complete.
        if (row.taskType > TaskType::LvUpItem) {
            continue;
        }
        OpenOnly({{id, 0}});
        // The world is kept from one task to the next, so a task already claimable here asks for
        // something the earlier ones have bought.
        EXPECT_FALSE(Tasks().CanClaim(id)) << row.minDes << " asks for nothing new";
        // The cap keeps a task that leads somewhere but makes no progress from looping for good.
        for (int step = 0; step < 200 && !Tasks().CanClaim(id); ++step) {
            ASSERT_TRUE(Tasks().TaskDic().at(id)->GotoTarget()) << row.minDes;
        }
        ASSERT_TRUE(Tasks().CanClaim(id)) << row.minDes;
    }
}

}  // namespace
}  // namespace marrowfen
