/*
 * Drives a campus through broadcast events and direct calls, then compares what the world shows
 * with what the saved data says. Several tests reopen the campus to check that the state comes
 * back without being counted twice. Time moves only as the tests step it, through RunSeconds,
 * single frames or the wall clock variable, so waits, buffs and payments can be checked against
 * exact numbers. The small helpers of the fixture read the current world at each call, and so stay
 * usable after a reopening.
 */
#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "data/config/campus_records.h"
#include "engine/nav/walk_shapes.h"
#include "world/campus/rubbish_point.h"
#include "world/campus/tap_money.h"
#include "world/campus_test.h"
#include "world/world_economy.h"

namespace marrowfen {
namespace {

class BuildingTest : public CampusTest {
protected:
    // Looks at the whole chain of parents, so a sign under a hidden node counts as not shown.
    static bool ShowsPlus(const Room& room) {
        return room.GetNode().At("交互区域/inRoomGround/+HAO").IsActiveInHierarchy();
    }

    static int Beds() { return World().GetItemPointAmount(ItemID::Chuang, RoleID::XueSheng); }

    // Counts only the spots that hold rubbish now, not all the places where it may appear.
    static int RubbishPieces() {
        const auto points = Dormitory().GetNode().AllInChildren<RubbishPoint>();
        return static_cast<int>(std::ranges::count_if(points, &RubbishPoint::IsHad));
    }
};

TEST_F(BuildingTest, ARoomIsBoughtOnceAndOffersTheNext) {
    const int next = kFirstBedroom + 1;
    const auto& rooms = Dormitory().rooms;
    const int beds = Beds();
    EXPECT_TRUE(ShowsPlus(*rooms.at(next)) && !ShowsPlus(*rooms.at(next + 1)));

    EventManager::OnRoomCreate().BroadCastEvent(BuildingID::Dormitory, 0, next);
    EXPECT_TRUE(!ShowsPlus(*rooms.at(next)) && ShowsPlus(*rooms.at(next + 1)));
    // The new bedroom brings as many beds as the first one had.
    EXPECT_EQ(Beds(), 2 * beds);

    // Buying the same room and building again must not add stars, neither at once nor when the
    // campus is rebuilt from its data.
    const float stars = Data().GetTotalStar();
    EventManager::OnRoomCreate().BroadCastEvent(BuildingID::Dormitory, 0, next);
    EventManager::OnBuildingCreate().BroadCastEvent(BuildingID::Dormitory, 0);
    EXPECT_EQ(Data().GetTotalStar(), stars);
    Reopen();
    EXPECT_EQ(Data().GetTotalStar(), stars);
    EXPECT_EQ(Beds(), 2 * beds);
}

TEST_F(BuildingTest, ALevelUpSwapsTheModelAndALevelPastTheTopIsLowered) {
    const int index = FirstOf(ItemID::Chuang).index();
    // The reference tests false once its node is gone, which shows below that the old model was
    // destroyed and not just hidden.
    const Ref<Node> before = FirstOf(ItemID::Chuang).Model();
    EventManager::OnItemLevelUp().BroadCastEvent(BuildingID::Dormitory, 0, kFirstBedroom, index);
    const Item& bed = FirstOf(ItemID::Chuang);
    EXPECT_EQ(bed.Model()->Name(), bed.Row().fileName + "2");
    EXPECT_FALSE(before);

    // Puts a level past the top straight into the data. The update has to lower the stored level
    // as well as the item's, or the two would disagree.
    Data().GetItemData(bed.Uid).Lv = 99;
    Dormitory().UpdateAllBuild();
    EXPECT_TRUE(GameManager::ItemIsMaxLv(bed));
    EXPECT_EQ(Data().GetItemData(bed.Uid).Lv, bed.Lv);
}

TEST_F(BuildingTest, TheLackOfStaffTipsShowInBusinessHoursUntilStaffCome) {
    for (const BuildingID id : {BuildingID::Teaching, BuildingID::Office}) {
        EventManager::OnBuildingCreate().BroadCastEvent(id, 0);
    }
    const Node& office = World().GetBuilding(BuildingID::Office, 0)->GetNode();
    const Room& classroom = *World().GetRoom(BuildingID::Teaching, 0, 0);
    const Timeline lessons = Clock().BusinessTimeDic.at(ScheduleType::ShangKe).at(0);
    // Sets the clock, asks for the business check and returns the office's tip first, the
    // classroom's second.
    const auto tipsAt = [&](int hour) {
        Clock().SetHourAndMinute(hour, 0);
        EventManager::OnCheckBusiness().BroadCastEvent();
        return std::pair(office.At("Tips_01").IsActiveSelf(),
                         classroom.GetNode().At("Tips_01").IsActiveSelf());
    };
    AddRole(RoleID::XueSheng).TargetUid = classroom.Uid;
    EXPECT_EQ(tipsAt(lessons.startTime), std::pair(true, true));
    // The end hour itself already lies outside business hours.
    EXPECT_EQ(tipsAt(lessons.endTime), std::pair(false, false));
    // The office goes by the workers in its data, while the classroom still waits for a teacher
    // who is aimed at one of its items.
    Data().GetBuildingData(BuildingID::Office, 0).workers = {RoleID::LaoShi};
    EXPECT_EQ(tipsAt(lessons.startTime), std::pair(false, true));
    AddRole(RoleID::LaoShi).TargetUid = classroom.items.at(0)->Uid;
    EXPECT_EQ(tipsAt(lessons.startTime), std::pair(false, false));
}

TEST_F(BuildingTest, TheEmptierBedroomAndTheClassroomWithMoreDesksForEachEntrantAreChosen) {
    EventManager::OnRoomCreate().BroadCastEvent(BuildingID::Dormitory, 0, kFirstBedroom + 1);
    Room& first = *Dormitory().rooms.at(kFirstBedroom);
    Room& second = *Dormitory().rooms.at(kFirstBedroom + 1);
    // Both rooms are empty here, and a tie goes to the first.
    EXPECT_EQ(World().GetMinRoleRoom(RoomID::BedRoom), &first);
    // Someone on the way counts like someone inside: 1 against 0 makes the second room the choice,
    // and 1 against 1 below is a tie again.
    first.WillEnterRoleNum = 1;
    EXPECT_EQ(World().GetMinRoleRoomInBuilding(RoomID::BedRoom, first.Uid), &second);
    second.RoleNum = 1;
    EXPECT_EQ(World().GetMinRoleRoom(RoomID::BedRoom), &first);

    EventManager::OnBuildingCreate().BroadCastEvent(BuildingID::Teaching, 0);
    Room& classroom = *World().GetRoom(BuildingID::Teaching, 0, 0);
    // A negative result puts the classroom ahead of the bedroom. With 100 on their way its lead is
    // gone and the two compare as equal.
    EXPECT_LT(classroom.CompareTo(second), 0);
    classroom.WillEnterRoleNum = 100;
    EXPECT_EQ(classroom.CompareTo(second), 0);
}

TEST_F(BuildingTest, APreviewedItemStandsInNobodysWayAndGoesAgain) {
    const auto& beds = World().GetItemsByItemId(ItemID::Chuang);
    // Level 0 marks a bed not bought yet. The result is dereferenced at once, so the campus must
    // have such a bed.
    Item& bed = **std::ranges::find_if(beds, [](const Ref<Item>& item) { return item->Lv == 0; });
    const auto isInTheWay = [&bed] { return bed.GetNode().GetInChildren<WalkCut>().IsActive(); };
    bed.ShowNextLvEffect();
    EXPECT_TRUE(bed.Model()->IsActiveInHierarchy() && !isInTheWay());
    bed.HideNextLvEffect();
    EXPECT_FALSE(bed.Model()->IsActiveInHierarchy());
    // Given a real level, the same bed does block the way, which shows that the check above could
    // have failed.
    bed.ChangeModel(1);
    EXPECT_TRUE(isInTheWay());
}

TEST_F(BuildingTest, ASpeedBuffShortensEveryUseInItsBuilding) {
    const Item& washer = FirstOf(ItemID::XiYiJi);
    const float plain = GetItemCheckTime(washer.Uid);
    // With a time of 0 the halving below would hold without any buff.
    EXPECT_GT(plain, 0);
    Dormitory().StartGoodSEBuff(false, SpecialAwardType::TimeBuff, 2);
    EXPECT_EQ(GetItemCheckTime(washer.Uid), plain / 2);
}

TEST_F(BuildingTest, ASecondBuffLengthensTheFirstAndDoesNotHurryIt) {
    const Uid bed = FirstOf(ItemID::Chuang).Uid;
    Dormitory().StartGoodSEBuff(false, SpecialAwardType::MoneyBuff, 3);
    RunSeconds(10);
    Dormitory().StartGoodSEBuff(false, SpecialAwardType::MoneyBuff, 2);
    // One-second frames bring the total to 10 + 595 = 605 seconds, with the buff still on. The 6
    // seconds after that end it, so its full length lies between 605 and 611.
    for (int second = 0; second < 595; ++second) {
        runtime->Frame(1);
    }
    // The second call's 2 is in force, not the first one's 3, and a money buff leaves the time
    // factor at 1.
    EXPECT_EQ(Global::MoneyAddition(bed), 2);
    EXPECT_EQ(TimeAddition(bed), 1);
    RunSeconds(6);
    EXPECT_EQ(Global::MoneyAddition(bed), 1);
    EXPECT_FALSE(Dormitory().GetNode().At("FXBUFF1").IsActiveSelf());
}

TEST_F(BuildingTest, RubbishGathersComesBackAfterARestartAndIsSwept) {
    Dormitory().InitRubbishUI();
    Dormitory().StartCreateRubbish();
    RunSeconds(36);
    EXPECT_EQ(RubbishPieces(), 2);
    Dormitory().suGuanIsDaSao = true;
    // With the flag set, another 31 seconds must leave the two pieces as they are.
    RunSeconds(31);
    const auto spots = Dormitory().GetRoomRubbishIdList(RoomID::BedRoom, kFirstBedroom);
    ASSERT_EQ(spots.size(), 2U);

    Reopen();
    Dormitory().InitRubbishUI();
    // The same spots have to come back, not just the same number of them.
    EXPECT_EQ(Dormitory().GetRoomRubbishIdList(RoomID::BedRoom, kFirstBedroom), spots);
    EXPECT_FLOAT_EQ(Config::RubbishFactor(), 1.05F);
    for (const int spot : spots) {
        Dormitory().ClearRubbishById(kFirstBedroom, spot);
    }
    // The swept pieces are counted only after a frame has passed.
    RunFrames(1);
    EXPECT_EQ(RubbishPieces(), 0);
    EXPECT_EQ(Config::RubbishFactor(), 1);
}

// Head and tail are 4 apart and people stand 2 apart, so the line has places at 0, 2 and 4 and
// refuses a fourth person. All of them face the head, along negative x.
TEST_F(BuildingTest, AWaitingLineRefusesWhenFullAndMovesUpPastTheDeparted) {
    auto& line = Build(R"({"components": [{"type": "Item", "queuePoints": ["head", "tail"]}],
        "children": [{"name": "head"}, {"name": "tail", "position": [4, 0, 0]}]})")
                     .Get<Item>();
    std::vector<RoleBase*> people;
    for (const float x : {0.0F, 2.0F, 4.0F}) {
        const auto slot = line.StartQueue(*people.emplace_back(&AddRole(RoleID::XueSheng)));
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->pos, Vec3(x, 0, 0));
        EXPECT_EQ(slot->dir, -kRight);
    }
    EXPECT_FALSE(line.StartQueue(AddRole(RoleID::XueSheng)));

    World().RemoveRole(*people[0]);
    RunFrames(1);
    EXPECT_TRUE(line.IsFirstQueueRole(*people[1]));
    // Asking again for someone already in line gives the present place: the third person has moved
    // up from 4 to 2.
    EXPECT_EQ(line.StartQueue(*people[2])->pos.x, 2);
}

TEST_F(BuildingTest, BedsAreHandedOutOnceAndPartnersMeetOnlyInPosition) {
    // Ends because each point handed out is no longer idle. After that 0 is the answer for none
    // left.
    while (World().GetIdleItemPointAmount(ItemID::Chuang, RoleID::XueSheng) > 0) {
        AddRole(RoleID::XueSheng).RegisterPointUid =
            World().RoleRegisterPoint(ItemID::Chuang, RoleID::XueSheng);
    }
    EXPECT_EQ(World().GetRegRoleAmount(RoleID::XueSheng), Beds());
    EXPECT_EQ(World().RoleRegisterPoint(ItemID::Chuang, RoleID::XueSheng), 0U);

    Item& desk = FirstOf(ItemID::DengJiChu);
    RoleBase& visitor = AddRole(RoleID::Customer);
    // The visitor is only heading for the desk at first, and the other side must not find a
    // partner until IsInPosition is set.
    visitor.TargetUid = desk.GetPoint(RoleID::Customer)->uid;
    EXPECT_EQ(World().GetOtherRole(RoleID::DengJiYuan, desk.Uid), nullptr);
    visitor.IsInPosition = true;
    EXPECT_EQ(World().GetOtherRole(RoleID::DengJiYuan, desk.Uid), &visitor);
}

TEST_F(BuildingTest, AMoneyPilePaysForTheWaitAndRestsAfterALongRun) {
    TapMoney& pile = *Shared<Scenes>().FindComponent<TapMoney>();
    // Taps twice and returns what both paid together, so the expected sums also show that the
    // second tap pays nothing.
    const auto tapAfter = [&](double idleSeconds) {
        RunSeconds(0.2F);
        wallClockMs += idleSeconds * 1000;
        const float before = Data().GetMoney();
        pile.OnTap();
        pile.OnTap();
        return Data().GetMoney() - before;
    };
    // No wait pays the least, 1, and 10 seconds pay 5. A very long wait stops at 200, and a clock
    // set back pays 1 rather than taking money away.
    for (const auto& [idle, paid] : {std::pair(0, 1), {10, 5}, {9999, 200}, {-500, 1}}) {
        EXPECT_EQ(tapAfter(idle), paid) << idle;
    }
    // Starts at 4 for the paying taps of the loop above. The limit of 1000 only keeps the test
    // from hanging if the pile never rests.
    int taps = 4;
    while (tapAfter(0) > 0 && taps < 1000) {
        ++taps;
    }
    EXPECT_EQ(taps, 202);
    EXPECT_FALSE(pile.GetNode().At("money").IsActiveSelf());
    // One frame of 300 seconds is enough to end the rest.
    runtime->Frame(300);
    EXPECT_EQ(tapAfter(0), 1);
}

}  // namespace
}  // namespace marrowfen
