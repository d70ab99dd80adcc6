/*
 * Plays the special events of a campus in the running game and checks what a tap, an advert or a
 * time-out does to diamonds, money, students and buffs. A staged test launches with Begin, cuts
 * the shared tables down to one event with Stage and brings it on with Happen. It then taps the
 * mark, or lets RunOut use up the time, and answers the dialog. Begin comes before Stage, which
 * writes into the very tables that the game reads.
 */
#include <set>

#include "data/config/game_config_manager.h"
#include "play/offer_play_test.h"
#include "progression/events/special_award.h"
#include "progression/events/special_event_manager.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

using State = SpecialEventRunState;

class EventsPlayTest : public OfferPlayTest {
protected:
    static constexpr double kGameDay = 720;

    // Leaves the game only the event with that title, and makes it give that award.
    static void Stage(std::string_view title, const std::string& award) {
        // Generic because it takes both tables, with a cast because the manager hands them out as
        // const. Rows are erased from the shared table itself, so the same title can be staged
        // again with another award, but a different title would then find no row.
        const auto keepOne = [&](const auto& table) {
            auto& rows = const_cast<std::remove_cvref_t<decltype(table)>&>(table);
            std::erase_if(rows, [title](const auto& row) { return row.normal.title != title; });
            for (auto& row : rows) {
                row.success.awardList = row.fail.awardList = {award};
            }
        };
        keepOne(GameConfigManager::instance().GoodSpecialConfig());
        keepOne(GameConfigManager::instance().BadSpecialConfig());
        Events().ResetSEManager();
    }

    static SpecialEventManager& Events() { return SpecialEventManager::instance(); }
    static bool HasMark() { return Observe::FindTarget("Gantanhao").has_value(); }

    // As soon as it can, with the registration building out of sight.
    void Happen() {
        Staging::Look(Vec3(-66, 0, 41), 20);
        RunUntil(
            [] {
                // One call may not start anything, so it is repeated at each check until an event
                // is Running.
                StartSE();
                return Events().State == State::Running;
            },
            kGameDay);
        Run(1);
    }

    void RunOut() {
        // Steps the countdown directly, sixty times in one go, so that no frames run and no income
        // arrives before the dialog is due.
        for (int second = 0; second < 60; ++second) {
            Events().Running();
        }
        Await("Dialog");
    }

    static float TotalStudy() {
        float total = 0;
        for (const StudentData& student : Data().GetMapData().students) {
            total += student.property.at(ToInt(StudentPropertyName::Study));
        }
        return total;
    }
};

TEST_F(EventsPlayTest, EventsComeByThemselvesWaitForTheCardsAndTimeOutSlow) {
    Begin();
    const double from = driver->Now();
    RunUntil([] { return Events().State != State::Idle; }, 201);
    EXPECT_GT(driver->Now() - from, 118);
    RunUntil(HasMark, 400);
    // After 58 seconds the dialog is not due yet. Ten more behind the open cards make 68, past the
    // sixty steps of RunOut, but the event stays Running and its dialog comes only once the cards
    // are closed.
    Run(58);
    EXPECT_FALSE(IsShowing("Dialog"));
    Press("CardButton");
    Run(10);
    EXPECT_EQ(Events().State, State::Running);
    Press("Close");
    Await("Dialog", 2);
    Press("Plain");
    EXPECT_FALSE(HasMark());
    Run(118);
    EXPECT_EQ(Events().State, State::Idle);
}

TEST_F(EventsPlayTest, AGoodEventPaysOnceForATapAndTwiceAsMuchForAnAdvert) {
    Begin();
    Stage("神秘校友", "3|10|{img}+{value}");
    const int diamonds = Data().GetDiamond();
    Happen();
    Press("GoodNews/Face");
    EXPECT_TRUE(Sees("去报到处"));
    EXPECT_FALSE(Observe::FindControl("Watch"));
    Press("Plain");

    TapInWorld("DanceFish/Gantanhao");
    EXPECT_TRUE(Sees("+10"));
    // Four quick taps at places noted beforehand, Plain first. Only that first one may count, so
    // the gain is 10 and the advert adds nothing.
    Hammer({"Plain", "Watch"});
    EXPECT_EQ(Data().GetDiamond(), diamonds + 10);
    EXPECT_FALSE(HasMark());
    // A late step and a late result, after the event is over, must not pay again.
    Events().NextStep(true);
    Events().GetResult(false);
    Run(kPayingSeconds);
    EXPECT_EQ(Data().GetDiamond(), diamonds + 10);

    Happen();
    TapInWorld("DanceFish/Gantanhao");
    // A skipped advert pays nothing and leaves Watch in place, or the next Hammer could not find
    // it. The full advert then pays double: 10 + 2 * 10 = 30.
    HouseSdk::Ending() = AdvertEnding::Skip;
    Hammer({"Watch"});
    EXPECT_EQ(Data().GetDiamond(), diamonds + 10);
    HouseSdk::Ending() = AdvertEnding::Reward;
    Hammer({"Watch", "Plain"});
    EXPECT_EQ(Data().GetDiamond(), diamonds + 30);
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[1]["loc"].AsInt(), 7);
    EXPECT_EQ(Logged("物品_特殊事件"), 4);
}

TEST_F(EventsPlayTest, AMissedGoodEventComesBackForAnAdvertAndItsBuffLastsTwiceAsLong) {
    Begin();
    Stage("神秘校友", "5|2|");
    Happen();
    RunOut();
    Hammer({"Plain"});
    EXPECT_FALSE(HasMark());

    Happen();
    RunOut();
    // The first advert only brings the missed event and its mark back; the second, after the tap
    // on the mark, doubles the award.
    Hammer({"Watch"});
    TapInWorld("DanceFish/Gantanhao");
    Hammer({"Watch"});
    EXPECT_TRUE(Sees("19:5"));
    EXPECT_FALSE(HasMark());
    const Building& building = *GameManager::GetInstance().GetBuilding(BuildingID::Register, 0);
    EXPECT_TRUE(building.HasBuff(SpecialAwardType::TimeBuff));
    Events().StartGoodSE();
    EXPECT_EQ(Events().State, State::PrePare);
}

TEST_F(EventsPlayTest, ABadEventRewardsATapAndCostsATimeOutUnlessAnAdvertIsWatched) {
    Begin();
    Stage("甜咸之战", "10|7|");
    Happen();
    const float study = TotalStudy();
    TapInWorld("Gantanhao");
    Hammer({"Plain"});
    EXPECT_FLOAT_EQ(TotalStudy(), study + 2 * 7);
    EXPECT_FALSE(HasMark());

    Stage("甜咸之战", "4|-77|");
    // Watch goes first, so the check in the second round proves that the watched advert saved the
    // 77. Only the Plain answer takes it, which makes one payment in the end.
    for (const char* answer : {"Watch", "Plain"}) {
        Happen();
        RunOut();
        EXPECT_EQ(Payments(-77), 0);
        Hammer({answer});
        EXPECT_FALSE(HasMark());
    }
    EXPECT_EQ(Payments(-77), 1);

    // This kind of award is a multiple of the school's income, so the loss far exceeds the purse.
    // Money stops at zero, and the 200 leaves room for what is earned meanwhile.
    Stage("甜咸之战", "1|-100000|");
    Happen();
    RunOut();
    Press("Plain");
    EXPECT_GE(Data().GetMoney(), 0);
    EXPECT_LT(Data().GetMoney(), 200);
}

TEST_F(EventsPlayTest, TroubleNeverBeginsInSightOrBehindAPopup) {
    Begin();
    Stage("想家了", "0|0|");
    Happen();
    // Read before the answer removes the mark, since the test needs to look at this place later.
    const Vec3 place = Observe::FindTarget("Gantanhao")->position;
    TapInWorld("Gantanhao");
    Press("Plain");
    const auto staysQuiet = [this] {
        // RunUntil gives false when its 20 seconds pass, so true here means that no try started an
        // event.
        return !driver->RunUntil(
            [] {
                Events().StartBadSE();
                return Events().State == State::Running;
            },
            20);
    };
    Staging::Look(place, 30);
    EXPECT_TRUE(staysQuiet());
    Staging::Look(Vec3(-66, 0, 41), 20);
    Press("Btn_Task");
    EXPECT_TRUE(staysQuiet());
}

TEST_F(EventsPlayTest, ACampusChangeDropsTheEventAndTheDialogThatWasWaiting) {
    Begin(Staging::FullyBuiltSave());
    Stage("想家了", "4|-77|");
    Happen();
    EventManager::OnShowChangeScene().BroadCastEvent(MapID::ChuShi);
    // Asks for the result before another frame has run, so its dialog is still waiting when the
    // campus goes. It must neither open nor take the 77.
    Events().NextStep(false);
    Run(10);
    ASSERT_TRUE(Observe::IsLoaded());
    EXPECT_TRUE(Observe::PopupNames().empty());
    EXPECT_FALSE(HasMark());
    EXPECT_EQ(Events().State, State::Idle);
    EXPECT_EQ(Payments(-77), 0);
}

TEST_F(EventsPlayTest, ADrawAvoidsRunningBuffsUnlessNothingElseIsLeft) {
    using Type = SpecialAwardType;
    Begin();
    const auto drawn = [](const std::vector<Type>& running) {
        std::set<Type> types;
        for (int draw = 0; draw < 50; ++draw) {
            types.insert(SpecialAwardDomain::Draw({"4|2|", "7|5|"}, running).type);
        }
        return types;
    };
    EXPECT_EQ(drawn({Type::MoneyBuff}), std::set{Type::SatietyBuff});
    // A running StudyBuff also rules out SatietyBuff, and so does MoodBuff below. With MoneyBuff
    // beside it no award is left over, so both may be drawn again.
    EXPECT_EQ(drawn({Type::StudyBuff}), std::set{Type::MoneyBuff});
    EXPECT_EQ(drawn({Type::MoneyBuff, Type::MoodBuff}).size(), 2U);
    EXPECT_FLOAT_EQ(SpecialAwardDomain::Parse("1|3|").value,
                    3 * TimeManager::GetInstance().GetSumEarn().Total());
}

TEST_F(EventsPlayTest, EveryEventHappensOnSomeCampusAndItsStoryFitsSlow) {
    std::set<std::string> met;
    for (const int campus : {1, 2}) {
        options.map = campus;
        Begin(Staging::FullyBuiltSave());
        Run(100);
        for (int round = 0; round < 96; ++round) {
            // Rounds 0 and 1 play at 8 o'clock, 24 and 25 at 20, and 26 is back at 8, so each hour
            // gets a good and a bad try.
            TimeManager::GetInstance().SetHourAndMinute(8 + round / 2 % 13, 0);
            Staging::Look(Vec3(round % 3 == 0 ? 300 : -300, 0, round % 3 == 0 ? -400 : 200), 20);
            round % 2 == 0 ? Events().StartGoodSE() : Events().StartBadSE();
            if (Events().State != State::Running) {
                Run(1);
                continue;
            }
            // Not at first: a buffed building has no more good events.
            const bool isAnswered = round >= 48;
            for (const bool isResult : {false, true}) {
                isResult ? Events().NextStep(isAnswered) : Events().ShowSEDialog();
                Await("Dialog");
                for (const Observe::UiNode& node : Observe::Ui()) {
                    EXPECT_FALSE(node.overflows) << node.text;
                    met.insert(node.text);
                }
                Press("Plain");
            }
        }
    }
    for (const auto& event : GameConfigManager::instance().GoodSpecialConfig()) {
        EXPECT_TRUE(met.contains(event.normal.title)) << event.normal.title;
    }
    for (const auto& event : GameConfigManager::instance().BadSpecialConfig()) {
        EXPECT_TRUE(met.contains(event.normal.title)) << event.normal.title;
    }
}

}  // namespace
}  // namespace marrowfen
