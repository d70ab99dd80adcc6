#include <gmock/gmock.h>

#include "data/config/game_config_manager.h"
#include "engine/animation/animator.h"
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

int PriorityOf(const Student& student, RoomType type) {
    for (const Student::REDomain& entry : student.Priorities()) {
        if (entry.RoomType == type) {
            return entry.Priority -
                   GameConfigManager::instance().StudentActivity().at(type).priority;
        }
    }
    Fail("{} is not on its list", EnumName(type));
}

TEST_F(StudentPlay, ANewcomerRegistersPaysOnceAndPutsItsLuggageAway) {
    StartAt(10);
    Listener& heard = Listener::Create();
    Student& student = Spawner::GetInstance().CreateStudent(nullptr);
    EXPECT_FALSE(student.GetObjectShow().empty());
    RunUntil([&] { return student.IsInPosition; }, 2 * kHour);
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
        while (hour == 10 &&
               Campus().GetIdleItemPointAmount(ItemID::Chuang, RoleID::XueSheng) > 0) {
            Enrol();
        }
        const size_t enrolled = Record().students.size();
        const Ref<Student> late = &Spawner::GetInstance().CreateStudent(nullptr);
        RunUntil([&] { return !late; }, 3 * kHour);
        EXPECT_EQ(Record().students.size(), enrolled);
        EXPECT_EQ(Campus().GetRoomsByRoomId(RoomID::RegisterRoom)[0]->RoleNum, 0);
    }
}

TEST_F(StudentPlay, NeedsReorderThePlansWhenOneIsLowOrSchoolIsOut) {
    StartAt(10);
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
    EXPECT_EQ(Record().students[0].property, student.property.ToArray());
    RunUntil([&] { return student.TargetRoomId != RoomID::CanteenRoom; }, kHour);
    SetClock(12);
    for (int i = 0; i < 50; ++i) {
        Run(1);
        ASSERT_NE(student.TargetRoomId, RoomID::CanteenRoom);
    }
}

TEST_F(StudentPlay, EightHoursOfMiseryCostWhatTheLabelSays) {
    StartAt(9, Staging::SaveWithoutTutorial());
    Run(kHour / 2);
    Listener& heard = Listener::Create();
    const Ref<Student> student = &Enrol();
    const auto suffer = [&](double hours) {
        for (int frame = 0; frame < hours * kHour * 60 && student->IsRegistered; ++frame) {
            student->property.Mood = 0;
            driver->RunFrames(1);
        }
    };
    suffer(3);
    student->property.Mood = 1;
    driver->RunFrames(1);
    suffer(7.95);
    ASSERT_TRUE(student->IsRegistered);
    const float money = Data().GetMoney();
    suffer(0.1);
    ASSERT_FALSE(student->IsRegistered);
    EXPECT_NEAR(Data().GetMoney(), money - 500, 0.01F);
    EXPECT_THAT(heard.earnings["text_8"], ElementsAre(-500));
    RunUntil([&] { return !student; }, 3 * kHour);
}

TEST_F(StudentPlay, AGraduateWhoFinishesAUseIsNotSavedAgain) {
    StartAt(5);
    const Ref<Student> student = &Enrol({140, 140, 140, 140, 200});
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
            EXPECT_NEAR(glm::dot(toCenter, role->GetNode().Forward()), 1.5F, 0.01F);
            EXPECT_EQ(role->animator->ClipName(), "SJSJ_daren");
            role->EndSE();
        }
        EXPECT_NEAR(glm::distance(cast[0]->Position(), cast[1]->Position()), 2.6F, 0.01F);
        for (const Ref<Role>& role : cast) {
            RunUntil([&] { return role->IsInPosition; }, 3 * kHour);
        }
        EXPECT_EQ(Shared<WalkCounts>().stuckJumps, 0);
    }
}

TEST_F(StudentPlay, OneWhoGetsNowhereForASecondIsPutOnItsDestination) {
    StartAt(10);
    Student& student = Spawner::GetInstance().CreateStudent(nullptr);
    RunUntil([&] { return student.IsInRoom; }, kHour);
    student.AI->maxSpeed = 0;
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
    EXPECT_EQ(rooms.size(), 4U);
    EXPECT_GE(heard.payments.size(), visitors.size());
    for (Customer* visitor : visitors) {
        EXPECT_FALSE(visitor->IsInSchool);
        EXPECT_TRUE(visitor->m_FSM.IsIn(FSM::StateName::Idle));
        EXPECT_EQ(Campus().GetRoom(visitor->TargetUid).RoleNum, 0);
    }
}

TEST_F(VisitorPlay, WithNothingOpenAVisitorTurnsBack) {
    StartAt(2);
    const Customer& visitor = Spawner::GetInstance().CreateCustomer();
    Run(kHour);
    EXPECT_TRUE(visitor.CurrentEvent()->isCompleted);
    EXPECT_EQ(visitor.TargetUid, 0U);
}

}  // namespace
}  // namespace marrowfen
