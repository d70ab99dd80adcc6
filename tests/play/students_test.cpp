/*
 * Plays students and visitors through game hours and judges them from outside, by what they pay,
 * where they go, how they look and what the save record holds. A test sets the hour, puts in
 * people with chosen needs, lets frames run until something happens or the time is up, and reads
 * the payments, earnings or bubbles that a Listener gathered. The Listener has to be there before
 * the act it should hear. A Ref turns false once its role is gone, which is how the tests see that
 * someone has left.
 */
#include <gmock/gmock.h>

#include "data/config/game_config_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/render/mesh_renderer.h"
#include "play/people_test.h"
#include "roles/events/role_event.h"
#include "roles/events/special_scene.h"
#include "roles/visitors/customer.h"
#include "world/paths/path_manager.h"

namespace marrowfen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using StudentPlay = PeopleTest;

// The answer is the shift from the activity's configured priority, so 0 means that neither needs
// nor hour moved it. A type that is not on the list ends in Fail, and one test expects that
// Failure.
int PriorityOf(const Student& student, RoomType type) {
    for (const Student::REDomain& entry : student.Priorities()) {
        if (entry.RoomType == type) {
            return entry.Priority -
                   GameConfigManager::instance().StudentActivity().at(type).priority;
        }
    }
    Fail("{} is not on its list", EnumName(type));
}

float ShadingOf(const Student& student, Material::Property property) {
    const Node& body = *student.GetNode().FindDescendant("Npc_Body");
    return body.Get<MeshRenderer>().SharedMaterial()->Value(property);
}

// No item of the campuses has a waiting line of its own, so this gives each shower one for two.
void AddLinesToShowers(Json& node) {
    // A node without children ends the walk, so a shower that had no list of them would get no
    // line.
    if (!node.Find("children")) {
        return;
    }
    Json::Array& children = node.Find("children")->AsArray();
    // The children are walked before the two nodes are added, so the walk never meets a list that
    // grows under it.
    std::ranges::for_each(children, AddLinesToShowers);
    if (node.Find("name") && node["name"].AsString().starts_with("shower_")) {
        children.push_back(Json::Parse(R"({"name": "Head", "position": [0, 0, 5]})"));
        children.push_back(Json::Parse(R"({"name": "Tail", "position": [0, 0, 7]})"));
        // The line refers to the nodes just added by their names, and it is set on the first
        // component, which is taken to be the item.
        node.Find("components")->AsArray()[0].Set("queuePoints", Json::Array{"Head", "Tail"});
    }
}

TEST_F(StudentPlay, ANewcomerRegistersPaysOnceAndPutsItsLuggageAway) {
    StartAt(10);
    Listener& heard = Listener::Create();
    Student& student = Spawner::GetInstance().CreateStudent(nullptr);
    EXPECT_FALSE(student.GetObjectShow().empty());
    RunUntil([&] { return student.IsInPosition; }, 2 * kHour);
    // Read when the student stands at the desk but is not yet registered, so the difference below
    // is the fee alone.
    const float money = Data().GetMoney();
    RunUntil([&] { return student.IsRegistered; }, kHour);
    Run(0.5);
    EXPECT_EQ(Data().GetMoney(), money + 100);
    EXPECT_THAT(heard.payments, ElementsAre(100));
    ASSERT_EQ(Record().students.size(), 1U);
    EXPECT_EQ(Record().students[0].registerUid, student.RegisterPointUid);
    RunUntil([&] { return !student.IsInRoom; }, kHour);
    EXPECT_EQ(student.GetObjectShow(), "");
}

TEST_F(StudentPlay, ANewcomerWithNoBedOrNoRegistrarGoesHome) {
    for (const int hour : {10, 23}) {
        StartAt(hour, Staging::SaveWithoutTutorial());
        // The two hours stand for the two causes. At 10 every bed is filled first, which ends only
        // because each enrolled student takes one; at 23 beds are left alone and the hour itself
        // is the obstacle.
        while (hour == 10 &&
               Campus().GetIdleItemPointAmount(ItemID::Chuang, RoleID::XueSheng) > 0) {
            Enrol();
        }
        const size_t enrolled = Record().students.size();
        const Ref<Student> late = &Spawner::GetInstance().CreateStudent(nullptr);
        RunUntil([&] { return !late; }, 3 * kHour);
        EXPECT_EQ(Record().students.size(), enrolled);
        // Whoever is turned away must also give back its place in the room, or the room would
        // count it for good.
        EXPECT_EQ(Campus().GetRoomsByRoomId(RoomID::RegisterRoom)[0]->RoleNum, 0);
    }
}

TEST_F(StudentPlay, NeedsReorderThePlansWhenOneIsLowOrSchoolIsOut) {
    StartAt(10);
    // The limit lies between 99 and 100: at 10 o'clock 100 moves nothing, while 99 takes 500 off
    // the canteen and adds 500 to the washroom. At 19 the same 100 is enough to shift the canteen.
    EXPECT_EQ(PriorityOf(Enrol({140, 100, 140, 140}), RoomType::ShiTang), 0);
    const Student& hungry = Enrol({140, 99, 140, 140});
    EXPECT_EQ(PriorityOf(hungry, RoomType::ShiTang), -500);
    EXPECT_EQ(PriorityOf(hungry, RoomType::ShuiFang), 500);
    EXPECT_THROW(PriorityOf(hungry, RoomType::BaoDaoShi), Failure);
    SetClock(19);
    EXPECT_EQ(PriorityOf(Enrol({140, 100, 140, 140}), RoomType::ShiTang), -500);
}

TEST_F(StudentPlay, ItEatsOnceAMealtimeAndPaysForIt) {
    StartAt(12);
    Listener& heard = Listener::Create();
    Student& student = Enrol({140, 60, 140, 140});
    RunUntil([&] { return student.property.Satiety > 60; }, 2 * kHour);
    Run(0.3);
    EXPECT_THAT(heard.payments, ElementsAre(testing::Gt(0)));
    // The use is written to the save record as well, not just to the live student.
    EXPECT_EQ(Record().students[0].property, student.property.ToArray());
    RunUntil([&] { return student.TargetRoomId != RoomID::CanteenRoom; }, kHour);
    // Back to noon, so that the mealtime is on again and a closed canteen cannot be what keeps the
    // student away.
    SetClock(12);
    for (int i = 0; i < 50; ++i) {
        Run(1);
        ASSERT_NE(student.TargetRoomId, RoomID::CanteenRoom);
    }
}

TEST_F(StudentPlay, ItBlushesOnTheToiletAndUndressesForTheShowerOnly) {
    using Shading = Material::Property;
    StartAt(21);
    std::vector<Student*> students(16);
    std::ranges::generate(students, [] { return &Enrol({60}); });
    std::set<Shading> seen;
    // Half a second a look, so twice the seconds in four hours makes four hours of looks. The
    // clock is set back each time to keep the hour at 21.
    for (int look = 0; look < 4 * kHour * 2; ++look) {
        SetClock(21);
        Run(0.5);
        for (Student* student : students) {
            const bool isAtWork = student->m_FSM.IsIn(FSM::StateName::Work);
            for (const auto& [shading, item] :
                 {std::pair(Shading::ClothT, ItemID::LinYu),
                  std::pair(Shading::ExpressionSwitch, ItemID::MaTong)}) {
                const bool isShaded = ShadingOf(*student, shading) == 1;
                // A student at work but not yet in position is left unchecked, as its shading may
                // be either. In position it must match the item in use, and away from work both
                // shadings must be off.
                if (student->IsInPosition && isAtWork) {
                    ASSERT_EQ(isShaded, Campus().GetItem(student->TargetUid).id == item);
                } else if (!isAtWork) {
                    ASSERT_FALSE(isShaded);
                }
                if (isShaded) {
                    seen.insert(shading);
                }
            }
        }
    }
    // Without this the test would also pass if nobody had ever used a shower or a toilet.
    EXPECT_EQ(seen.size(), 2U);
}

TEST_F(StudentPlay, AnItemsLineIsServedInOrderAndTurnsAwayWhoeverFindsItFull) {
    Json save = Staging::FullyBuiltSave();
    save.Find("maps")->AsArray()[0].Set("offLineHour", 21);
    options.save = save.Dump();
    // The changed scene has to be provided after the launch and before the campus is loaded, so
    // the start is done by hand here and the hour comes from the save.
    Launch();
    Json scene = Resources::Read("Scenes/1");
    AddLinesToShowers(scene);
    Resources::Provide("Scenes/1", scene);
    RunUntil([] { return Spawner::IsInit(); }, 30);
    // No one else may turn up, or the order and the length of the line would no longer be those of
    // the four.
    Spawner::GetInstance().spawnerInterval = std::numeric_limits<float>::infinity();
    auto& plan =
        const_cast<EventConfig&>(GameConfigManager::instance().EventConfig().at(RoomID::WaterRoom));
    plan.startTargetItemIds = {ItemID::LinYu};
    for (ItemEventConfig& use : plan.events) {
        use.itemGetType = RoleEventItemGetType::MinQueue;
    }

    std::vector<Student*> students(4);
    std::ranges::generate(students, [] { return &Enrol({60}); });
    std::vector<Student*> came;
    std::vector<Student*> served;
    const Item* shower = nullptr;
    int longestLine = 0;
    for (int frame = 0; frame < 2 * kHour * Driver::kFramesPerSecond; ++frame) {
        SetClock(21);
        driver->RunFrames(1);
        for (Student* student : students) {
            // A student may have no target at the moment, and then there is no item to look up.
            if (!Global::IsPoint(student->TargetUid) ||
                Campus().GetItem(student->TargetUid).id != ItemID::LinYu) {
                continue;
            }
            shower = &Campus().GetItem(student->TargetUid);
            longestLine = std::max(longestLine, shower->QueueLength());
            // Each student is listed once in each list, at the first frame it is seen heading for
            // a shower and at the first frame it is in position, so both lists keep the order of
            // events.
            auto& list = student->IsInPosition ? served : came;
            if (std::ranges::count(list, student) == 0) {
                list.push_back(student);
            }
        }
    }
    // Stops the test if anyone never set out, which also makes sure that shower was set before it
    // is read below. Of the four, one washes and two wait, so the fourth finds the line full and
    // is never served.
    ASSERT_EQ(came.size(), 4U);
    EXPECT_THAT(served, ElementsAre(came[0], came[1], came[2]));
    EXPECT_EQ(longestLine, 2);
    EXPECT_EQ(shower->QueueLength(), 0);
    EXPECT_EQ(shower->Parent().RoleNum, 0);
}

TEST_F(StudentPlay, EightHoursOfMiseryCostWhatTheLabelSays) {
    StartAt(9, Staging::SaveWithoutTutorial());
    Run(kHour / 2);
    Listener& heard = Listener::Create();
    // Either need at 0 runs the clock.
    const Ref<Student> sad = &Enrol();
    const Ref<Student> ill = &Enrol();
    const auto suffer = [&](double hours) {
        for (int frame = 0; frame < hours * kHour * 60 && (sad->IsRegistered || ill->IsRegistered);
             ++frame) {
            sad->property.Mood = 0;
            ill->property.Health = 0;
            driver->RunFrames(1);
        }
    };
    // Three hours, then one frame with both needs at 1, which must start the count afresh. Were
    // the hours added up, 3 + 7.95 would pass eight and both would be gone too early; as it is,
    // they leave between 7.95 and 8.05.
    suffer(3);
    sad->property.Mood = 1;
    ill->property.Health = 1;
    driver->RunFrames(1);
    suffer(7.95);
    ASSERT_TRUE(sad->IsRegistered);
    ASSERT_TRUE(ill->IsRegistered);
    const float money = Data().GetMoney();
    suffer(0.1);
    ASSERT_FALSE(sad->IsRegistered);
    ASSERT_FALSE(ill->IsRegistered);
    EXPECT_NEAR(Data().GetMoney(), money - 2 * 500, 0.01F);
    EXPECT_THAT(heard.earnings["text_8"], ElementsAre(-500, -500));
    RunUntil([&] { return !sad && !ill; }, 3 * kHour);
}

TEST_F(StudentPlay, AGraduateWhoFinishesAUseIsNotSavedAgain) {
    StartAt(5);
    const Ref<Student> student = &Enrol({140, 140, 140, 140, 200});
    // The clock jumps to six in the middle of a use, so that graduating and the end of the use
    // fall close together. The higher mood shows that the use did finish, and the empty list that
    // finishing it put no record back.
    RunUntil([&] { return student->TargetUid == student->RegisterPointUid && student->IsActing(); },
             20);
    EXPECT_TRUE(student->IsRegistered);
    const float mood = student->property.Mood;
    SetClock(6);
    Run(1);
    EXPECT_FALSE(student->IsRegistered);
    EXPECT_GT(student->property.Mood, mood);
    EXPECT_THAT(Record().students, IsEmpty());
    EXPECT_EQ(Record().graduationNum, 1);
}

TEST_F(StudentPlay, AGraduateWhoMissesThePhotoGetsOneOfItsOwn) {
    StartAt(6);
    const Node& fireworks = *PathManager::GetInstance().LiHua;
    const Ref<Student> first = &Enrol({140, 140, 140, 140, 200});
    RunUntil([&] { return fireworks.IsActiveSelf(); }, 3 * kHour);
    EXPECT_EQ(first->GetObjectShow(), "Dj_050_HEAD_LIMAO");
    SetClock(6);
    const Ref<Student> late = &Enrol({140, 140, 140, 140, 200});
    // The fireworks still burn at 4.5 seconds and are out at 5.5, though the second graduate came
    // meanwhile: it does not prolong the first photo. They have to light up once more for it.
    Run(4.5);
    EXPECT_TRUE(fireworks.IsActiveSelf());
    Run(1);
    EXPECT_FALSE(fireworks.IsActiveSelf());
    RunUntil([&] { return fireworks.IsActiveSelf(); }, 3 * kHour);
    RunUntil([&] { return !first && !late; }, 3 * kHour);
    EXPECT_EQ(Campus().GraduatingStudent, 0);
}

TEST_F(StudentPlay, InARoomItNamesTheItemThatWouldHelp) {
    StartAt(1, Staging::SaveWithoutTutorial());
    Listener& heard = Listener::Create();
    Student& student = Enrol();
    Run(1);
    // Asked for many times, as a single bubble need not name an item. One with the colour tag is
    // enough, but none may show an @.
    for (int i = 0; i < 60; ++i) {
        student.ShowDialogBubble(DialogBubbleType::MoodBad);
    }
    EXPECT_THAT(heard.bubbles, testing::Contains(testing::HasSubstr("<color=#ff0000>")));
    EXPECT_THAT(heard.bubbles, testing::Each(testing::Not(testing::HasSubstr("@"))));
}

TEST_F(StudentPlay, ASpecialSceneHoldsItsCastInACircleAndLetsThemGo) {
    for (const BuildingID where : {BuildingID::Teaching, BuildingID::Canteen}) {
        StartAt(9);
        Building& building = *Campus().GetBuilding(where, 0);
        SpecialScene scene{&building,
                           building.GetBadSEPoint(),
                           {GameConfigManager::instance().ActionConfig().at(70)},
                           {&Enrol(), &Enrol(), &Enrol()}};
        const auto& cast = scene._targetRoles;
        RunUntil([&] { return std::ranges::all_of(cast, [](auto& r) { return r->IsIdle(); }); },
                 kHour);
        for (const Ref<Role>& role : cast) {
            role->StartSE(scene);
        }
        Run(2 * kHour);
        for (const Ref<Role>& role : cast) {
            const Vec3 toCenter = scene.hannpenPoint->Position() - role->Position();
            // The product is 1.5 only if the student both stands at that distance from the centre
            // and faces it; turned away, it would come out smaller or negative.
            EXPECT_NEAR(glm::dot(toCenter, role->GetNode().Forward()), 1.5F, 0.01F);
            EXPECT_EQ(role->animator->ClipName(), "SJSJ_daren");
            role->EndSE();
        }
        // Three on a circle of radius 1.5 stand 120 degrees apart, so neighbours are 2 * 1.5 *
        // sin(60°) = 2.6 from each other. No frame has run since the scene let them go, so they
        // are still in place.
        EXPECT_NEAR(glm::distance(cast[0]->Position(), cast[1]->Position()), 2.6F, 0.01F);
        for (const Ref<Role>& role : cast) {
            RunUntil([&] { return role->IsInPosition; }, 3 * kHour);
        }
        // They must have walked on by themselves, with no one put on its destination for being
        // stuck.
        EXPECT_EQ(Shared<WalkCounts>().stuckJumps, 0);
    }
}

TEST_F(StudentPlay, OneWhoGetsNowhereForASecondIsPutOnItsDestination) {
    StartAt(10);
    Student& student = Spawner::GetInstance().CreateStudent(nullptr);
    RunUntil([&] { return student.IsInRoom; }, kHour);
    student.AI->maxSpeed = 0;
    // Copied before the jump, so the check does not follow a destination that changes later.
    const Vec3 destination = student.AI->destination;
    Run(0.9);
    EXPECT_EQ(Shared<WalkCounts>().stuckJumps, 0);
    Run(0.5);
    EXPECT_EQ(Shared<WalkCounts>().stuckJumps, 1);
    EXPECT_TRUE(student.IsAt(destination));
}

using VisitorPlay = PeopleTest;

TEST_F(VisitorPlay, VisitorsPayAtEachKindOfFacilityAndWalkBack) {
    StartAt(12);
    Listener& heard = Listener::Create();
    std::vector<Customer*> visitors(20);
    for (Customer*& visitor : visitors) {
        visitor = &Spawner::GetInstance().CreateCustomer();
    }
    Run(1);
    std::set<RoomID> rooms;
    for (const Customer* visitor : visitors) {
        RunUntil([=] { return visitor->CurrentEvent()->isCompleted; }, 6 * kHour);
        rooms.insert(visitor->TargetRoomId);
    }
    Run(2);
    // Twenty visitors are enough for the choice to fall on four different rooms.
    EXPECT_EQ(rooms.size(), 4U);
    EXPECT_GE(heard.payments.size(), visitors.size());
    for (Customer* visitor : visitors) {
        EXPECT_FALSE(visitor->IsInSchool);
        EXPECT_TRUE(visitor->m_FSM.IsIn(FSM::StateName::Idle));
        // The target is still known after the visit, so the room can be asked whether the
        // visitor's place was given back.
        EXPECT_EQ(Campus().GetRoom(visitor->TargetUid).RoleNum, 0);
    }
}

TEST_F(VisitorPlay, WithNothingOpenAVisitorTurnsBack) {
    StartAt(2);
    const Customer& visitor = Spawner::GetInstance().CreateCustomer();
    Run(kHour);
    EXPECT_TRUE(visitor.CurrentEvent()->isCompleted);
    // The visit counts as completed although no target was ever found, and 0 stands for none.
    EXPECT_EQ(visitor.TargetUid, 0U);
}

}  // namespace
}  // namespace marrowfen
