/*
 * Plays the advert offers through the real screens and checks that each pays what it promised,
 * once, and only for an advert watched to its end. Open brings up the offer of one location and
 * returns the promised money, which Payments later finds among the changes of the purse. The
 * parameterised tests run every listed location through a good, a skipped, a broken and a missing
 * advert. The others cover cool-downs, daily limits, the tutorial, the helicopter and the money
 * pile.
 */
#include "core/tutorial_link.h"
#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "play/offer_play_test.h"
#include "progression/offers/ads_behaviour_base.h"
#include "progression/offers/ads_manager.h"
#include "progression/offers/double_income.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

class OffersPlayTest : public OfferPlayTest {
protected:
    // A control that is not there counts as one that cannot be pressed, so this can be polled.
    static bool CanPress(std::string_view control) {
        const auto found = Observe::FindControl(control);
        return found && found->enabled;
    }

    // The seconds it took.
    double AwaitButton(std::string_view control) {
        const double from = driver->Now();
        RunUntil([control] { return CanPress(control); }, 120);
        return driver->Now() - from;
    }

    void CallIn(AdsBehaviourTypeEnum vehicle, std::string_view button) {
        // Sends the vehicle at once instead of waiting for its turn, then waits until its button
        // can be pressed.
        AdsManager::GetInstance().PlayAd(vehicle);
        AwaitButton(button);
    }

    void ComeBackAfter(double seconds) {
        // The order matters: time passes while the game is paused, and resuming makes it reckon up
        // the absence.
        driver->Pause();
        driver->Away(seconds);
        driver->Resume();
        Run(1);
    }

    // Each opens the offer of one advert location, and gives the money that its advert promises.
    double Open(int loc) {
        switch (loc) {
            case 2:
                CallIn(AdsBehaviourTypeEnum::Car, "Right/Car");
                TapInWorld("VCAR1/Car");
                break;
            case 3:
                // Begins with a purchase that the purse cannot cover, since the lack of money is
                // what opens this offer.
                TapInWorld("clinic_0");
                Press("Buy");
                break;
            case 4:
                CallIn(AdsBehaviourTypeEnum::Schoolmaster, "Right/Schoolmaster");
                Press("Right/Schoolmaster");
                break;
            case 5: ComeBackAfter(30 * kMinute); return Stated("Doubled/Text");
            case 6:
                TimeManager::GetInstance().SetHourAndMinute(0, 29);
                Press("LeftBottom/NightToDay");
                break;
            // The login popup states the plain award, while its advert pays double, so a stated 50
            // promises 100.
            default: Await("SevenLogin"); return 2 * Stated("Day1/Image_Bg/Text_Count");
        }
        Run(0.5);
        return Stated("Sum/Amount/Text");
    }
};

struct Offer {
    int loc;
    const char* position;
};

// CTest names each case by this.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.loc;
}

class EachOfferPlayTest : public OffersPlayTest, public testing::WithParamInterface<Offer> {
protected:
    double BeginAndOpen(AdvertEnding ending) {
        options.adverts = ending;
        Json save = Staging::SaveWithoutTutorial();
        if (GetParam().loc == ToInt(AdType::SevenLogin)) {
            // Must be set before Begin, which launches the game on this save.
            save.Set("lastLoginDate", "");
        }
        Begin(save);
        const double promised = Open(GetParam().loc);
        EXPECT_GT(promised, 0);
        // Starts the list of changes afresh, so money that moved while the offer was being opened
        // is not counted.
        WatchPurse();
        return promised;
    }

    int Endings(std::string_view result) const {
        return Logged(fmt::format("\"result\": \"{}\"", result));
    }
};

TEST_P(EachOfferPlayTest, AWatchedAdvertPaysWhatItSaidOnceHoweverFastTheTaps) {
    const double promised = BeginAndOpen(AdvertEnding::Reward);
    const std::string position = fmt::format("\"ad_position\": \"{}\"", GetParam().position);
    // Opening the offer may have logged this position already, so only the lines added from here
    // on are compared.
    const int namedBefore = Logged(position);
    Hammer({"Watch", "Plain"});

    EXPECT_EQ(Payments(promised), 1);
    // Half the sum is what Plain would pay, and the taps on it must not add that to the advert's
    // reward.
    EXPECT_EQ(Payments(promised / 2), 0);
    EXPECT_TRUE(Observe::PopupNames().empty());
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0]["loc"].AsInt(), GetParam().loc);
    EXPECT_EQ(reports[0]["opt"].AsInt(), 1);
    EXPECT_EQ(Analytics("show"), 1);
    EXPECT_EQ(Endings("成功"), 1);
    EXPECT_EQ(Logged(position) - namedBefore, 2 + Analytics("button_click"));
}

TEST_P(EachOfferPlayTest, ASkippedBrokenOrMissingAdvertPaysNothing) {
    for (const auto ending : {AdvertEnding::Skip, AdvertEnding::Error, AdvertEnding::None}) {
        SCOPED_TRACE(EnumName(ending));
        // The reports and the log run on through all three launches, so the reports are cleared
        // and the failures are counted as a difference.
        reports.clear();
        const int failedBefore = Endings("失败");
        const double promised = BeginAndOpen(ending);
        Press("Watch");
        const bool wasShown = ending != AdvertEnding::None;
        EXPECT_EQ(Sees("广告获取失败"), !wasShown);
        Run(kPayingSeconds);

        EXPECT_EQ(Payments(promised), 0);
        EXPECT_EQ(Endings("失败") - failedBefore, wasShown ? 1 : 0);
        ASSERT_EQ(reports.size(), wasShown ? 1U : 0U);
        if (wasShown) {
            EXPECT_EQ(reports[0]["loc"].AsInt(), GetParam().loc);
            EXPECT_EQ(reports[0]["opt"].AsInt(), 2);
        }
        // Only the night's offer is withdrawn.
        EXPECT_EQ(CanPress("Watch"), !wasShown || GetParam().loc != 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, EachOfferPlayTest,
                         testing::Values(Offer{2, "物品_学霸"}, Offer{3, "物品_校长"},
                                         Offer{4, "物品_校长"}, Offer{5, "物品_双倍离线"},
                                         Offer{6, "功能_跳过黑夜"}, Offer{13, "物品_七天登陆"}));

TEST_F(OffersPlayTest, VehiclesComeBackAfterTheirCoolDownAndRefusalsSweetenThem) {
    Json save = Staging::SaveWithoutTutorial();
    save.Set("AdDataDic", Json::Parse(R"({"4": {"lastOpenDate": "2026/3/2", "playAdCount": 9,
                                                "refuseAdCount": 2}})"));
    Begin(save);
    EXPECT_NEAR(AwaitButton("Right/Schoolmaster"), 60, 3);
    EXPECT_NEAR(AwaitButton("Right/Car"), 4.5, 0.5);

    Press("Right/Schoolmaster");
    Press("Plain");
    EXPECT_FALSE(CanPress("Right/Schoolmaster"));
    // This was the third refusal, after the two in the save, and the factor applies to the next
    // offer, whose log line is checked below.
    EXPECT_FLOAT_EQ(AdsManager::GetLocalAdRewardFactor(4, "60,10,3,0.08,0.45"), 1.13F);
    EXPECT_NEAR(AwaitButton("Right/Schoolmaster"), 60, 1);

    // The tenth advert of the day.
    TapInWorld("XiaoZhang/Model");
    EXPECT_EQ(Logged("factor=1.13"), 1);
    Press("Watch");
    RunUntil([] { return !IsShowing("AD"); }, kPayingSeconds);
    EXPECT_EQ(Data().GetData().AdDataDic.at(4).refuseAdCount, 0);
    // The wait was 60 seconds with nine adverts on the day's count and grows to 63 with the tenth.
    // Watching also cleared the refusals.
    EXPECT_NEAR(AwaitButton("Right/Schoolmaster"), 63, 1);

    // A restart on the same day keeps the count, and one a day later begins again at zero.
    Restart();
    EXPECT_EQ(Data().GetData().AdDataDic.at(4).playAdCount, 10);
    Restart(kDay);
    EXPECT_EQ(Data().GetData().AdDataDic.at(4).playAdCount, 0);
}

TEST_F(OffersPlayTest, TheLackMoneyOfferCoolsDownEvenWhenRefused) {
    Begin();
    Open(3);
    Press("Plain");
    TapInWorld("clinic_0");
    Press("Buy");
    EXPECT_FALSE(IsShowing("AD"));
    // The wait starts when the offer appears, not when an advert ends, so nearly two minutes are
    // left after the refusal.
    EXPECT_NEAR(TimeManager::GetInstance().LackMoneyTimer, 117, 3);
}

TEST_F(OffersPlayTest, TheNightEndsAtHalfPastFiveButAMorningIsNotUndone) {
    Begin();
    for (const auto& [watchedAt, wakesAt] : {std::pair(1, 5), std::pair(8, 8)}) {
        Open(6);
        TimeManager& clock = TimeManager::GetInstance();
        // Moves the clock while the offer is open. An advert watched at 1 wakes the school at 5,
        // but one that ends after 8 must not turn the clock back.
        clock.SetHourAndMinute(watchedAt, 0);
        Press("Watch");
        Run(kPayingSeconds);
        EXPECT_EQ(clock.GetCurrentHour(), wakesAt);
        EXPECT_FALSE(CanPress("LeftBottom/NightToDay"));
    }
}

TEST_F(OffersPlayTest, TheTutorialShowsNoAdvertsAndTheSchoolmasterPaysAllTheSame) {
    struct InLesson final : TutorialLink {
        bool IsRunning() const override { return true; }
    };
    Begin();
    const double promised = Open(4);
    // Connected only now, with the offer already open. From here on Watch pays without an advert,
    // as the count of showings at the end confirms.
    TutorialLink::Connect(std::make_unique<InLesson>());
    Hammer({"Watch"});
    EXPECT_EQ(Payments(promised), 1);
    Open(6);
    Press("Watch");
    EXPECT_FALSE(IsShowing("NightToDay"));
    // In the lesson Watch merely closes this offer, and the clock stays in the hour after
    // midnight.
    EXPECT_EQ(TimeManager::GetInstance().GetCurrentHour(), 0);
    EXPECT_EQ(Analytics("show"), 0);
}

TEST_F(OffersPlayTest, NineAdvertsADayDoubleTheIncomeForUpToTwoHours) {
    Begin();
    const int diamonds = Data().GetDiamond();
    Press("LeftBottom/DoubleIncome");
    Hammer({"Watch"});
    EXPECT_NEAR(Data().GetDoubleIncomeTime(), 900, kPayingSeconds);
    EXPECT_TRUE(Sees("1/3"));
    const float doubled = TimeManager::GetInstance().GetSumEarn().Total();
    const int time = Data().GetDoubleIncomeTime();
    // Takes the doubling away for one reading of the plain income, then puts the same time back.
    Data().SetDoubleIncomeTime(0);
    EXPECT_FLOAT_EQ(TimeManager::GetInstance().GetSumEarn().Total() * 2, doubled);
    Data().SetDoubleIncomeTime(time);

    // Each advert's end loads the next, whose notice must not lift the limit.
    for (int advert = 2; advert <= 11; ++advert) {
        Hammer({"Watch"});
    }
    // Nor may the notice of an advert that took its time to load.
    EventManager::OnAdLoaded().BroadCastEvent(true);
    EXPECT_FALSE(CanPress("Watch"));
    EXPECT_EQ(reports.size(), 9U);
    EXPECT_EQ(reports.back()["loc"].AsInt(), 1);
    // The click, the showing and the ending of each.
    EXPECT_EQ(Logged("物品_双倍收益"), 3 * 9);
    EXPECT_TRUE(Sees("当日剩余观看次数：0"));
    EXPECT_EQ(Data().GetDiamond(), diamonds + 150);
    EXPECT_NEAR(Data().GetDoubleIncomeTime(), 7200 - 15, 5);

    Press("Close");
    const int left = Data().GetDoubleIncomeTime();
    Run(10);
    EXPECT_NEAR(Data().GetDoubleIncomeTime(), left - 10, 1);
    EXPECT_TRUE(Sees("01小时59分"));

    Restart(kDay);
    // After a day away two popups stand in the way, the offline income and the login award, and
    // both have to be answered first.
    Press("Plain");
    Await("SevenLogin");
    Press("Plain");
    Press("LeftBottom/DoubleIncome");
    EXPECT_TRUE(Sees("当日剩余观看次数：9"));
    EXPECT_EQ(Data().GetDoubleIncomeTime(), 0);
    HouseSdk::Ending() = AdvertEnding::Skip;
    Hammer({"Watch"});
    EXPECT_EQ(Data().GetDoubleIncomeTime(), 0);
    HouseSdk::Ending() = AdvertEnding::Reward;
    // The skipped advert gave no time and did not use up a turn: this one takes the count from 9
    // to 8.
    Hammer({"Watch"});
    EXPECT_TRUE(Sees("当日剩余观看次数：8"));
}

TEST_F(OffersPlayTest, TheHelicopterLandsWithAnOfferAndFliesOffInSilence) {
    Begin();
    auto& helicopter =
        Instantiate("Prefabs/AdsObjs/Helicopters/直升机").GetInChildren<AdsBehaviourBase>();
    helicopter.Init(Node::Create("Pad"));
    helicopter.PlayIn();
    EXPECT_NEAR(AwaitButton("Right/Car"), 7, 0.2);
    EXPECT_TRUE(helicopter.GetNode().FindDescendant("Fan")->IsActiveSelf());
    helicopter.PlayOut();
    Run(2);
    EXPECT_TRUE(helicopter.GetNode().FindDescendant("FanBlur")->IsActiveSelf());
    const auto isHeard = [] {
        // Looks only at sources standing at the origin, so sounds placed elsewhere in the school
        // do not count.
        return std::ranges::any_of(
            Shared<Scenes>().All<AudioSource>(Inactive::Skip), [](const AudioSource* source) {
                return source->IsPlaying() && source->GetNode().Position() == Vec3(0);
            });
    };
    EXPECT_TRUE(isHeard());
    Run(6);
    EXPECT_FALSE(isHeard());
}

TEST_F(OffersPlayTest, AMoneyPilePaysForTheWaitAndRestsAfterALongRun) {
    Begin();
    const auto pile = [] {
        const std::vector<Observe::Target> targets = Observe::Targets();
        // Returns a copy, because the list is gone when the lambda ends. The result is not
        // checked, so a pile has to be in view.
        return *std::ranges::find(targets, "money", &Observe::Target::kind);
    };
    TapInWorld(pile().path);
    Run(19.8);
    WatchPurse();
    const Vec2 at = pile().at;
    // The second comes too soon to count.
    driver->Tap(at);
    driver->Tap(at);
    // The first tap emptied the pile, and the wait of about 20 seconds is worth 10. The second
    // tap, in the same moment, adds nothing.
    EXPECT_EQ(Payments(10), 1);
    EXPECT_EQ(Payments(1), 0);
    // Taps 0.16 seconds apart are far enough from each other to count, and each is worth 1. After
    // 200 of them the pile rests, so the last five of the 205 bring nothing.
    for (int tap = 0; tap < 205; ++tap) {
        Run(0.16);
        driver->Tap(at);
    }
    EXPECT_EQ(Payments(1), 200);
}

TEST(DoubleIncomeTest, TheTimeLeftUsesItsTwoLargestUnits) {
    EXPECT_EQ(DoubleIncome::TimeFormat(0), "");
    // Below a minute there is only one unit to show. From there on two are used, padded to two
    // digits: 65 is 01 and 05, and from an hour up the seconds are dropped.
    EXPECT_EQ(DoubleIncome::TimeFormat(59), "59<Size=16>秒</Size>");
    EXPECT_EQ(DoubleIncome::TimeFormat(65), "01<Size=16>分</Size>05<Size=16>秒</Size>");
    EXPECT_EQ(DoubleIncome::TimeFormat(3600), "01<Size=16>小时</Size>00<Size=16>分</Size>");
}

}  // namespace
}  // namespace marrowfen
