/*
 * Plays a campus from a chosen hour and checks how its staff are hired, dismissed, paid and sent
 * to and from work, then follows the supervisor's day and the cars that come to park. The tests
 * act through events, the spawner, the clock and the save, let game time run, and look at what
 * came of it. Staff live in two places, as entries in a building's saved list and as characters in
 * the scene, and several checks hold one against the other.
 */
#include <gmock/gmock.h>

#include "core/constants/action_name.h"
#include "data/config/game_config_manager.h"
#include "engine/animation/animator.h"
#include "play/people_test.h"
#include "roles/staff/work_manager.h"
#include "roles/staff/worker.h"
#include "roles/supervisor/su_guan.h"
#include "world/cars/car.h"

namespace marrowfen {
namespace {

using testing::IsEmpty;

class StaffPlay : public PeopleTest {
protected:
    static const RoleConfig& Row(RoleID role) {
        return GameConfigManager::instance().RoleConfig().at(role);
    }
    // The saved list itself, not a copy, so a test can add to it. A role stands in it once for
    // each person.
    static std::vector<RoleID>& Staff(BuildingID building) {
        return Data().GetBuildingData(building, 0).workers;
    }
    static int Hired(BuildingID building, RoleID role) {
        return static_cast<int>(std::ranges::count(Staff(building), role));
    }
    static Worker& Nth(RoleID role, size_t index) {
        return dynamic_cast<Worker&>(*Campus().RolesOf(role).at(index));
    }
};

TEST_F(StaffPlay, AHireCostsItsPriceAndWalksInToWork) {
    StartAt(10);
    const Ref<Worker> leaver = &Nth(RoleID::YiSheng, Campus().RolesOf(RoleID::YiSheng).size() - 1);
    const int before = Hired(BuildingID::Clinic, RoleID::YiSheng);
    EventManager::OnJieGu().BroadCastEvent({BuildingID::Clinic}, -1);
    RunUntil([&] { return !leaver; }, 2 * kHour);

    const float price = Row(RoleID::YiSheng).guYongCost;
    // One short of the price, so the hire is refused and the count stays where the dismissal left
    // it. One more then makes the exact price, which has to be enough and leaves nothing.
    Data().CostMoney(Data().GetMoney());
    Data().AddMoney(price - 1);
    EventManager::OnGuYong().BroadCastEvent(RoleID::YiSheng, -1);
    EXPECT_EQ(Hired(BuildingID::Clinic, RoleID::YiSheng), before - 1);
    Data().AddMoney(1);
    EventManager::OnGuYong().BroadCastEvent(RoleID::YiSheng, -1);
    EXPECT_EQ(Data().GetMoney(), 0);

    Data().AddMoney(1e6F);
    // The paid hire is an entry that still has no character. The first call makes one for it, the
    // second finds nobody missing.
    ASSERT_TRUE(Spawner::GetInstance().CreateWorker(RoleID::YiSheng));
    EXPECT_FALSE(Spawner::GetInstance().CreateWorker(RoleID::YiSheng));
    RunUntil([&] { return Nth(RoleID::YiSheng, before - 1).IsInPosition; }, 2 * kHour);
}

TEST_F(StaffPlay, AfterTheSaveIsClearedAHireIsStillChargedOnce) {
    StartAt(10);
    Data().Clear();
    const float price = Row(RoleID::YiSheng).guYongCost;
    // Money for three hires, so that a second charge would be paid and show up in the sum instead
    // of being refused.
    Data().AddMoney(3 * price);
    const float before = Data().GetMoney();
    EventManager::OnGuYong().BroadCastEvent(RoleID::YiSheng, -1);
    EXPECT_EQ(Data().GetMoney(), before - price);
    EXPECT_EQ(Hired(BuildingID::Clinic, RoleID::YiSheng), 1);
}

TEST_F(StaffPlay, ADismissalStopsSomeoneOfThatBuilding) {
    StartAt(10);
    const size_t count = Campus().RolesOf(RoleID::YiSheng).size();
    Worker& elsewhere = Nth(RoleID::YiSheng, count - 1);
    // Moves the newest doctor to another building, so the dismissal has to pass over this one for
    // the next newest. With three doctors, 2 and 0 go on working and 1 stops; with fewer the
    // checks would contradict each other.
    elsewhere.WorkBuildingIdx = 1;
    EventManager::OnJieGu().BroadCastEvent({BuildingID::Clinic}, 0);
    EXPECT_TRUE(elsewhere.IsWorking);
    EXPECT_FALSE(Nth(RoleID::YiSheng, count - 2).IsWorking);
    EXPECT_TRUE(Nth(RoleID::YiSheng, 0).IsWorking);
}

TEST_F(StaffPlay, AutomaticDismissalsGoOnDownTheWagesUntilNobodyIsPaid) {
    StartAt(10);
    const auto hiredOnCampus = [](RoleID role) {
        int hired = 0;
        for (const BuildingData& building : Record().buildings) {
            hired += building.IsBuilt() ? building.CountOf(role) : 0;
        }
        return hired;
    };
    // The best paid of the roles that the player hires and has someone of; on a tie, the first.
    const auto dearest = [&] {
        const RoleConfig* found = nullptr;
        for (const auto& [id, row] : GameConfigManager::instance().RoleConfig()) {
            if (row.isNeedZhaoMu && hiredOnCampus(id) > 0 &&
                (!found || row.hourCost > found->hourCost)) {
                found = &row;
            }
        }
        return found->id;
    };
    float lastSaving = std::numeric_limits<float>::max();
    while (Data().GetSumCost() > 0) {
        const float wages = Data().GetSumCost();
        const RoleID role = dearest();
        const int hired = hiredOnCampus(role);
        EventManager::OnJieGuCostHighest().BroadCastEvent();
        const float saving = wages - Data().GetSumCost();
        // Ends the test if a dismissal saves nothing, as the loop would otherwise go round for
        // ever.
        ASSERT_GT(saving, 0);
        EXPECT_LE(saving, lastSaving);
        ASSERT_EQ(hiredOnCampus(role), hired - 1) << EnumName(role);
        EXPECT_FLOAT_EQ(saving, Row(role).hourCost);
        lastSaving = saving;
    }
    // With nobody left on wages, one more dismissal must not fall upon the unpaid staff at the
    // desks.
    EventManager::OnJieGuCostHighest().BroadCastEvent();
    EXPECT_THAT(Staff(BuildingID::Register), testing::Not(IsEmpty()));
}

TEST_F(StaffPlay, UnpaidStaffAreToppedUpAndASurplusOneGivesUpItsEntry) {
    StartAt(10);
    const int desks = WorkManager::WorkerPosNum(BuildingID::Register, 0, RoleID::DengJiYuan);
    EXPECT_EQ(Hired(BuildingID::Register, RoleID::DengJiYuan), desks);
    Staff(BuildingID::Register).push_back(RoleID::DengJiYuan);
    // The check takes nobody away: with 2 desks and 3 entries the list stays at 3. The surplus
    // goes only when a third character comes, finds no place and takes an entry out with it.
    WorkManager::CheckWorker();
    EXPECT_EQ(Hired(BuildingID::Register, RoleID::DengJiYuan), desks + 1);

    Spawner::GetInstance().CreateWorker(RoleID::DengJiYuan);
    Run(1);
    EXPECT_EQ(Logged("DengJiYuan没找到工作点"), 1);
    EXPECT_EQ(Hired(BuildingID::Register, RoleID::DengJiYuan), desks);
    EXPECT_EQ(Campus().GetRoleAmount(RoleID::DengJiYuan), desks);
}

TEST_F(StaffPlay, WhenTheClockJumpsIntoTheNightEveryoneGoesHome) {
    StartAt(10);
    const auto isAnyoneHere = [] { return Shared<Scenes>().FindComponent<Worker>() != nullptr; };
    ASSERT_TRUE(isAnyoneHere());
    SetClock(1);
    RunUntil([&] { return !isAnyoneHere(); }, 3 * kHour);
}

TEST_F(StaffPlay, ATeacherWhoComesEarlyStaysForTheWholeClass) {
    StartAt(8);
    const Worker& teacher = Nth(RoleID::LaoShi, 0);
    const auto isAtLectern = [&] {
        return teacher.IsInPosition && Campus().GetItem(teacher.TargetUid).IsLectern();
    };
    Run(kHour / 2 - 1);
    EXPECT_EQ(teacher.TargetUid, teacher.RegisterPointUid);
    RunUntil(
        [&] {
            // Held at 08:45 until the teacher stands at the lectern, so that the walk uses up none
            // of the class. The three hours after that thus run to 11:45.
            SetClock(8, 45);
            return isAtLectern();
        },
        2 * kHour);
    Run(3 * kHour);
    EXPECT_TRUE(isAtLectern());
    EXPECT_FALSE(Campus().GetItem(teacher.RegisterPointUid).IsWorking);
    RunUntil([&] { return teacher.IsInPosition && teacher.TargetUid == teacher.RegisterPointUid; },
             2 * kHour);
}

TEST_F(StaffPlay, TheLaterInTheHourTheSoonerAWalkerRuns) {
    StartAt(10);
    Student& newcomer = Enrol();
    RunUntil(
        [&] {
            SetClock(10);
            return !newcomer.IsInRoom;
        },
        kHour);
    Run(0.5);
    ASSERT_LT(newcomer.AI->RemainingDistance(), 240);
    EXPECT_EQ(newcomer.AI->maxSpeed, 10);
    SetClock(10, 56);
    Run(0.1);
    EXPECT_GE(newcomer.AI->maxSpeed, 16);
    RunUntil([&] { return newcomer.IsInRoom; }, kHour);
    Run(0.1);
    EXPECT_EQ(newcomer.AI->maxSpeed, 10);
}

class SupervisorPlay : public PeopleTest {
protected:
    static SuGuan& Supervisor() { return *Shared<Scenes>().FindComponent<SuGuan>(); }
    static size_t Rubbish() { return Record().rubbishPointsDic.at("Dormitory0").size(); }

    // The limit is in game hours and counts from this call. A clip that already plays ends the
    // wait at once, and other clips may come in between, so a row of calls checks the order and
    // the limits, not that nothing else was played.
    void RunUntilShePlays(std::string_view clip, double hours) {
        SCOPED_TRACE(clip);
        const SuGuan& supervisor = Supervisor();
        RunUntil([&] { return supervisor.animator->ClipName() == clip; }, hours * kHour);
    }
};

TEST_F(SupervisorPlay, SheKeepsHerDayInOrder) {
    StartAt(3);
    RunUntilShePlays(ActionName::ShuiJiao, 1);
    RunUntilShePlays(ActionName::XiShu, 2.2);
    EXPECT_EQ(TimeManager::GetInstance().GetCurrentHour(), 5);
    RunUntilShePlays(ActionName::HuHan, 0.6);
    RunUntilShePlays(ActionName::LaShi, 0.6);
    RunUntilShePlays(ActionName::DaSao, 2);
    EXPECT_GT(Rubbish(), 1U);
    const SuGuan& supervisor = Supervisor();
    RunUntil([&] { return supervisor.IsEndDaSao; }, 8 * kHour);
    EXPECT_EQ(Rubbish(), 0U);
    Run(kHour);
    EXPECT_GT(Rubbish(), 0U);
    SetClock(23);
    RunUntilShePlays(ActionName::HuHan, 0.5);
    RunUntilShePlays(ActionName::ShuiJiao, 1.2);
}

TEST_F(SupervisorPlay, WhenTheClockJumpsSheStillGetsUpAndSweeps) {
    StartAt(2);
    Run(kHour);
    SetClock(11);
    RunUntilShePlays(ActionName::DaSao, 1.5);
    // The jump to 01:00 cuts the sweep short, and the building's mark for it must go as well.
    SetClock(1);
    RunUntilShePlays(ActionName::ShuiJiao, 2);
    EXPECT_FALSE(Campus().GetBuilding(BuildingID::Dormitory, 0)->suGuanIsDaSao);
}

using CarPlay = PeopleTest;

TEST_F(CarPlay, CarsParkBackOutAndAreUsedAgain) {
    StartAt(2);
    Run(0.1);
    const Ref<Car> car = Shared<Scenes>().FindComponent<Car>();
    const Vec3 start = car->startPositionTarget->Position();
    const Ref<Node> bay = car->stopPositionTarget;
    RunUntil([&] { return car->State == Car::CarState::Stop; }, kHour);
    EXPECT_LT(glm::distance(car->GetNode().Position(), bay->Position()), 0.5F);
    // Together 5.3 seconds: the car is still parked after 4.9 and has begun to back out 0.4 later.
    Run(4.9);
    EXPECT_EQ(car->State, Car::CarState::Stop);
    const Vec3 parkedFacing = car->GetNode().Forward();
    Run(0.4);
    EXPECT_TRUE(car->IsReversing);
    // Backing out is straight at first: the car moves against the way it faced, while its facing
    // has turned by 8 degrees at most.
    EXPECT_LT(glm::dot(car->Velocity(), parkedFacing), 0);
    EXPECT_GT(glm::dot(car->GetNode().Forward(), parkedFacing), 0.99F);
    RunUntil([&] { return !car->IsReversing; }, 5);
    RunUntil(
        [&] {
            EXPECT_FALSE(car->IsReversing);
            return !car->IsActive();
        },
        kHour);
    EXPECT_LT(glm::distance(car->GetNode().Position(), start), 0.5F);

    for (int second = 0; second < 120; ++second) {
        Run(1);
        std::set<Node*> taken;
        for (const Car* each :
             Spawner::GetInstance().GetNode().AllInChildren<Car>(Inactive::Skip)) {
            // The insertion fails if another active car already has this bay as its target.
            ASSERT_TRUE(taken.insert(each->stopPositionTarget.Get()).second);
        }
    }
    // Counts the cars that are switched off as well: if each trip made a new one, the number would
    // in time pass that of the bays.
    EXPECT_LE(Shared<Scenes>().All<Car>(Inactive::Include).size(),
              Spawner::GetInstance().parkPlace.size());
}

}  // namespace
}  // namespace marrowfen
