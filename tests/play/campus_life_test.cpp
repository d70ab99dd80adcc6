// Days on end of a whole campus, under the eyes of the CampusWatcher.
#include <gmock/gmock.h>

#include "core/constants/action_name.h"
#include "core/global.h"
#include "data/config/game_config_manager.h"
#include "play/campus_watcher.h"
#include "play/people_test.h"
#include "roles/staff/worker.h"

namespace marrowfen {
namespace {

using testing::IsSupersetOf;

// With this, 2000 walks allow 4 stuck jumps, and no walks allow none.
constexpr int kWalksPerStuckJump = 500;
constexpr const char* kDropOut = "text_8";

struct Game {
    int map;
    uint64_t seed;
};

// PrintToStringParamName builds the test names from this, so the text may hold only letters,
// digits and underscores. Game{1, 2} becomes campus1_seed2.
void PrintTo(const Game& game, std::ostream* out) {
    *out << "campus" << game.map << "_seed" << game.seed;
}

class CampusLifePlaySlow : public PeopleTest, public testing::WithParamInterface<Game> {
protected:
    CampusLifePlaySlow() {
        options.map = GetParam().map;
        options.runtime.seed = GetParam().seed;
    }

    static int Beds() { return Campus().GetItemPointAmount(ItemID::Chuang, RoleID::XueSheng); }

    static std::multiset<RoleID> Hired() {
        // A multiset, because a campus can have several staff of one kind and the comparisons must
        // notice when one of them is missing.
        std::multiset<RoleID> staff;
        for (const BuildingData& building : Record().buildings) {
            staff.insert(building.workers.begin(), building.workers.end());
        }
        return staff;
    }

    static std::multiset<RoleID> Working() {
        std::multiset<RoleID> staff;
        for (const Worker* worker : Shared<Scenes>().All<Worker>(Inactive::Skip)) {
            if (worker->IsWorking) {
                staff.insert(worker->RoleId);
            }
        }
        return staff;
    }

    // The key is the Uid of the bed, which can be compared across a restart, while the Student
    // objects cannot. The sex goes in behind the properties, so back() finds it.
    static std::map<Uid, std::vector<float>> Enrolled() {
        std::map<Uid, std::vector<float>> students;
        for (const Student* student : Students()) {
            if (student->IsRegistered) {
                students[student->RegisterPointUid] = student->property.ToArray();
                students[student->RegisterPointUid].push_back(static_cast<float>(student->Sex));
            }
        }
        return students;
    }

    // A student who is still on the way or in another's bed fails this, and so does any active
    // worker, whether it is working or not.
    static void ExpectNight() {
        for (const Student* student : Students()) {
            EXPECT_TRUE(student->IsInPosition && student->TargetUid == student->RegisterPointUid);
        }
        EXPECT_THAT(Shared<Scenes>().All<Worker>(Inactive::Skip), testing::IsEmpty());
    }

    static void ExpectEveryRoomUsed(CampusWatcher& watcher) {
        const GameConfigManager& tables = GameConfigManager::instance();
        for (const Ref<Room>& room : Campus().GetRooms()) {
            const RoomType type = tables.GetRoomType(room->id);
            // Rooms whose type is no student activity are left out. The watcher notes use only
            // while it runs, so this check makes sense only after it has watched for long enough.
            if (tables.StudentActivity().contains(type)) {
                EXPECT_TRUE(watcher.roomsUsed[RoleID::XueSheng].contains(room->id))
                    << EnumName(room->id);
            }
            if (type == RoomType::JiaoShi) {
                EXPECT_TRUE(watcher.roomsTaught.contains(room->id)) << EnumName(room->id);
            }
        }
    }

    static void ExpectFewStuck() {
        EXPECT_LE(Shared<WalkCounts>().stuckJumps * kWalksPerStuckJump, Shared<WalkCounts>().walks);
    }
};

// A suite of its own, so that the five-day test can have its own list of games. Deriving from the
// fixture does not bring the other tests along.
class FiveDaysPlaySlow : public CampusLifePlaySlow {};

TEST_P(FiveDaysPlaySlow, AFullCampusLivesAndGraduatesItsStudents) {
    Start(Staging::FullyBuiltSave());
    CampusWatcher watcher(*driver);
    Listener& heard = Listener::Create();
    const std::multiset<RoleID> hired = Hired();
    int mostRegistered = 0;
    for (int day = 0; day < 5; ++day) {
        // Each round ends at 10, so the next one meets 15 and 3 of the following day. The number
        // registered changes as students come and go, so the fullest of the five nights is
        // compared with the beds.
        watcher.RunUntilHour(15);
        EXPECT_EQ(Working(), hired);
        watcher.RunUntilHour(3);
        ExpectNight();
        mostRegistered = std::max(mostRegistered, Campus().GetRegRoleAmount(RoleID::XueSheng));
        watcher.RunUntilHour(10);
    }
    EXPECT_EQ(mostRegistered, Beds());
    ExpectEveryRoomUsed(watcher);
    for (const RoleID kind : hired) {
        EXPECT_TRUE(watcher.itemsUsed.contains(kind)) << EnumName(kind);
    }
    EXPECT_THAT(watcher.supervisorClips,
                IsSupersetOf({ActionName::ShuiJiao, ActionName::XiShu, ActionName::HuHan,
                              ActionName::LaShi, ActionName::DaSao}));
    EXPECT_GT(Record().graduationNum, Beds() / 2);
    EXPECT_GT(watcher.mostInPhoto, 7);
    EXPECT_EQ(Campus().GraduatingStudent, 0);
    EXPECT_FALSE(heard.earnings.contains(kDropOut));
    ExpectFewStuck();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FiveDaysPlaySlow,
                         testing::Values(Game{1, 1}, Game{1, 2}, Game{1, 3}, Game{2, 1},
                                         Game{2, 2}),
                         testing::PrintToStringParamName());

TEST_P(CampusLifePlaySlow, ANeglectedCampusHearsComplaintsAndLosesItsStudents) {
    Start(Staging::SaveWithoutTutorial());
    CampusWatcher watcher(*driver);
    Listener& heard = Listener::Create();
    // Stops at the first drop-out, or after 192 game hours without one, which the check of
    // kDropOut below turns into a failure.
    for (int hour = 0; hour < 8 * 24 && !heard.earnings.contains(kDropOut); ++hour) {
        watcher.RunHours(1);
    }
    EXPECT_GT(heard.bubbles.size(), 20U);
    EXPECT_TRUE(heard.earnings.contains(kDropOut));
    watcher.RunHours(24);
    EXPECT_EQ(Record().graduationNum, 0);
    ExpectFewStuck();
}

// Far more students than the few seats and the few staff can serve.
TEST_P(CampusLifePlaySlow, AnOvercrowdedCampusKeepsMoving) {
    Json save = Staging::FullyBuiltSave();
    Json poor = Staging::SaveWithoutTutorial();
    const auto index = static_cast<size_t>(GetParam().map - 1);
    // This refers into save, so the edits below change it in place. The poor save is read at the
    // same indexes and must therefore list the same buildings and rooms in the same order.
    Json::Array& buildings = save.Find("maps")->AsArray()[index].Find("buildings")->AsArray();
    for (size_t b = 0; b < buildings.size(); ++b) {
        Json::Array& rooms = buildings[b].Find("rooms")->AsArray();
        for (size_t r = 0; r < rooms.size(); ++r) {
            // The bedrooms keep their beds, which bring in the crowd, while the other rooms fall
            // back to the items of the poor save.
            if (rooms[r]["id"].AsInt() != ToInt(RoomID::BedRoom)) {
                rooms[r].Set("items", poor["maps"][index]["buildings"][b]["rooms"][r]["items"]);
            }
        }
        Json::Array& staff = buildings[b].Find("workers")->AsArray();
        // The min leaves an empty list empty, where a plain resize to 1 would add a blank entry.
        staff.resize(std::min<size_t>(staff.size(), 1));
    }
    Start(save);
    CampusWatcher watcher(*driver);
    for (int day = 0; day < 3; ++day) {
        watcher.RunUntilHour(3);
        ExpectNight();
    }
    // Shows that there really was a crowd; with few students the checks above would prove little.
    EXPECT_GT(Campus().GetRegRoleAmount(RoleID::XueSheng), Beds() / 2);
    ExpectFewStuck();
}

// Walls and furniture go up around people wherever they happen to be.
TEST_P(CampusLifePlaySlow, ACampusBuiltUpAroundItsStudentsTrapsNobody) {
    Start(Staging::SaveWithoutTutorial());
    Data().AddMoney(1e7F);
    for (const Ref<Building>& building : Campus().GetBuildings()) {
        if (!building->IsBuilt) {
            EventManager::OnBuildingCreate().BroadCastEvent(building->id, building->index);
        }
        for (const Ref<Room>& room : building->rooms) {
            // The pause lets people move on, so each room goes up with them in different places.
            Run(3);
            if (!room->IsBuilt) {
                EventManager::OnRoomCreate().BroadCastEvent(building->id, building->index,
                                                            room->index);
            }
        }
    }
    GameManager::Items items = Campus().GetItems();
    // Each pass raises an item by one step at most and hires afterwards, so in the second pass the
    // furniture also changes around the staff taken on in the first.
    for (int pass = 0; pass < 2; ++pass) {
        Global::Shuffle(items);
        for (const Ref<Item>& item : items) {
            const Uid uid = item->Uid;
            if (!GameManager::ItemIsMaxLv(*item)) {
                EventManager::OnItemLevelUp().BroadCastEvent(
                    Global::GetBuildingID(uid), Global::GetBuildingIdx(uid),
                    Global::GetRoomIdx(uid), Global::GetItemIdx(uid));
                Run(0.7);
            }
        }
        for (const auto& [id, role] : GameConfigManager::instance().RoleConfig()) {
            const auto hasPlace = [&](BuildingID bid) {
                return !Campus().GetBuildings(bid).empty();
            };
            // A kind is hired only when the campus has at least one of the buildings it can work
            // in.
            if (role.isNeedZhaoMu && std::ranges::any_of(role.targetBuildIds, hasPlace)) {
                EventManager::OnGuYong().BroadCastEvent(id, -1);
            }
        }
    }
    // The watcher reads walls and furniture once, in its constructor, so it is made after the last
    // change to them.
    CampusWatcher watcher(*driver);
    watcher.RunHours(20);
    watcher.RunUntilHour(3);
    ExpectNight();
    EXPECT_EQ(Shared<WalkCounts>().stuckJumps, 0);
}

// The player comes back at odd hours, and dismisses and hires at any moment.
TEST_P(CampusLifePlaySlow, ClockJumpsAndStaffChangesLeaveNobodyBehind) {
    Start(Staging::FullyBuiltSave());
    Run(3 * kHour);
    CampusWatcher watcher(*driver);
    // The patience limits expect the clock to run evenly, which SetClock breaks in each round.
    watcher.checksPatience = false;
    Random dice(GetParam().seed);
    const std::multiset<RoleID> hired = Hired();
    // Filled from the multiset, so a kind that makes up 3 of 10 staff is picked about 3 times in
    // 10.
    const std::vector<RoleID> kinds(hired.begin(), hired.end());
    for (int round = 0; round < 60; ++round) {
        SetClock(dice.Range(0, 24), dice.Range(0, 60));
        const RoleConfig& role = GameConfigManager::instance().RoleConfig().at(dice.Pick(kinds));
        EventManager::OnJieGu().BroadCastEvent(role.targetBuildIds, -1);
        watcher.RunHours(dice.Range(0.0F, 1.0F));
        const std::multiset<RoleID> left = Hired();
        // The set visits each kind once, however many of it are missing. A kind that stays short
        // gets another call in the next round.
        for (const RoleID kind : std::set(hired.begin(), hired.end())) {
            if (left.count(kind) < hired.count(kind)) {
                EventManager::OnGuYong().BroadCastEvent(kind, -1);
            }
        }
        watcher.RunHours(dice.Range(0.0F, 1.0F));
    }
    // A new watcher starts its tracks at this moment, so no wait from the time of the jumps counts
    // against anyone.
    CampusWatcher after(*driver);
    after.RunUntilHour(15);
    after.RunUntilHour(3);
    ExpectNight();
    EXPECT_EQ(Hired(), hired);
    EXPECT_EQ(Campus().GraduatingStudent, 0);
    ExpectFewStuck();
}

TEST_P(CampusLifePlaySlow, ARestartAtAnyHourBringsBackTheSameStudentsAndStaff) {
    Start(Staging::FullyBuiltSave());
    Run(90);
    for (int restarts = 0; restarts < 24; ++restarts) {
        // Each round stops an hour later than the one before, so 24 rounds cover the whole day,
        // with 23 followed by 0.
        const int hour = (TimeManager::GetInstance().GetCurrentHour() + 1) % 24;
        SCOPED_TRACE(hour);
        CampusWatcher watcher(*driver);
        watcher.RunUntilHour(hour);
        // Stopping twelve game minutes past the hour leaves time for the restart to finish within
        // the same hour, which is compared below.
        watcher.RunHours(0.2);
        const auto students = Enrolled();
        const std::multiset<RoleID> staff = Working();
        // With no students the loop over them would pass without comparing anything.
        ASSERT_FALSE(students.empty());
        ExpectFewStuck();

        driver->Quit();
        Launch();
        RunUntil([] { return Spawner::IsInit(); }, 30);
        EXPECT_EQ(TimeManager::GetInstance().GetCurrentHour(), hour);
        // Those restored first are already living again, so only who they are can be compared.
        const auto restored = Enrolled();
        for (const auto& [bed, values] : students) {
            ASSERT_TRUE(restored.contains(bed));
            EXPECT_EQ(restored.at(bed).back(), values.back());
            EXPECT_EQ(restored.at(bed).at(ToInt(StudentPropertyName::Study)),
                      values.at(ToInt(StudentPropertyName::Study)));
        }
        // The loop has found each old bed again, so equal sizes mean that no other bed was filled.
        EXPECT_EQ(restored.size(), students.size());
        // The staff need a moment after the launch to take up their work again.
        Run(6);
        EXPECT_EQ(Working(), staff);
    }
}

INSTANTIATE_TEST_SUITE_P(Campuses, CampusLifePlaySlow, testing::Values(Game{1, 1}, Game{2, 1}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace marrowfen
