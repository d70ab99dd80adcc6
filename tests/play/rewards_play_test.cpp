/*
 * Checks that login rewards and offline profit are paid in full and only once, however the player
 * leaves: by restart, pause or kill. Tests move the game's time across absences, read the amount a
 * popup states, claim it, and compare the purse or the stored data. Because a reward takes time to
 * arrive, several tests break off while it is still on its way.
 */
#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "play/offer_play_test.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

class RewardsPlayTest : public OfferPlayTest {
protected:
    static Json NewPlayer() { return Staging::SaveWithoutTutorial().Set("lastLoginDate", ""); }

    // Counts chips across level-ups, which use up the current ones. A card at level 2 with 3 chips
    // left counts the totals of levels 0 and 1 plus 3, so a reward that triggers a level-up still
    // shows as its full count.
    static int Chips(int cardId) {
        const auto& owned = Data().GetData().CardSaveDic;
        const CardData card = owned.contains(cardId) ? owned.at(cardId) : CardData();
        const int factor = GameConfigManager::instance().CardConfigDic().at(cardId).chipFactor;
        int chips = card.curChip;
        for (int lv = 0; lv < card.curLv; ++lv) {
            chips += CardSystem::GetCurLvTotalChip(lv, factor);
        }
        return chips;
    }

    void ClaimAndCheck(SevenLoginConfig day, int times) {
        WatchPurse();
        const int diamonds = Data().GetDiamond();
        const bool isCard = day.rewardType == LoginReward::Card;
        const int chips = isCard ? Chips(day.rewardId[0]) : 0;
        // For a double reward both entries are Watch. For a single one Plain comes first, and the
        // Watch after it must not pay on top.
        Hammer({times == 2 ? "Watch" : "Plain", "Watch"});
        const int count = day.count * times;
        if (isCard) {
            EXPECT_EQ(Chips(day.rewardId[0]), chips + count);
        } else if (day.rewardType == LoginReward::Money) {
            EXPECT_EQ(Payments(count), 1);
        } else {
            EXPECT_EQ(Data().GetDiamond(), diamonds + count);
        }
    }
};

TEST_F(RewardsPlayTest, EightDaysOfLoginsPayEachRewardOnceAndThenRepeatTheLast) {
    Begin(NewPlayer());
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        Await("SevenLogin");
        const auto& days = GameConfigManager::instance().SevenDayLoginConfigs();
        // Day 7, the eighth, falls back to entry 6, the last. Even days take the plain reward and
        // odd days the double.
        ClaimAndCheck(days.at(std::min(day, 6)), 1 + day % 2);
        EXPECT_EQ(Data().GetData().loginDays, day + 1);

        // Later the same day, there is only the offline profit.
        Restart(10 * kMinute);
        Press("Plain");
        Run(3);
        EXPECT_FALSE(IsShowing("SevenLogin"));

        // Together with the ten minutes above this makes exactly one day, so the next login falls
        // on the next date.
        Restart(kDay - 10 * kMinute);
        Press("Plain");
    }
}

TEST_F(RewardsPlayTest, ALoginRewardSurvivesAPauseOnItsWayAndAKillAfterItsArrival) {
    for (const bool isPaused : {true, false}) {
        Begin(NewPlayer().Set("loginDays", 2));
        Await("SevenLogin");
        const double expected = Data().GetDiamond() + Stated("Day3/Image_Bg/Text_Count");
        driver->Tap(Observe::FindControl("Plain")->at);
        // The pause cuts the reward off on its way; the other round lets it arrive first. Either
        // way the new start must show it paid once.
        if (isPaused) {
            driver->Pause();
        } else {
            Run(3);
        }
        Start();
        Run(kPayingSeconds);
        EXPECT_EQ(Data().GetDiamond(), expected);
        EXPECT_EQ(Data().GetData().loginDays, 3);
    }
}

TEST_F(RewardsPlayTest, AnAbsencePaysForItsLengthUpToAnHour) {
    Begin();
    RunUntil([] { return Data().GetMapData().students.size() >= 2; }, 60);
    // Four minutes are too short to pay, and a clock set back by three hours must not pay either.
    for (const double nothing : {4 * kMinute, -3 * kHour}) {
        Restart(nothing);
        Run(2);
        EXPECT_FALSE(IsShowing("OfflineProfit"));
    }

    struct Absence {
        double seconds;
        double paidGameHours;
        const char* told;
    };
    // A game hour lasts 30 seconds, so 30 minutes pay 60 hours. Two hours would make 240 but are
    // capped at the 120 of one hour.
    for (const Absence absence :
         {Absence{30 * kMinute, 60, "照常运转"}, {2 * kHour, 120, "装满"}}) {
        Restart(absence.seconds);
        Await("OfflineProfit");
        EXPECT_TRUE(Sees(absence.told));
        const double stated = Stated("Sum/Amount/Text");
        EXPECT_NEAR(stated, TimeManager::GetSumEarnAllMap() * 0.1 * absence.paidGameHours, 0.1);
        WatchPurse();
        Hammer({"Plain"});
        EXPECT_EQ(Payments(stated), 1);
    }
}

TEST_F(RewardsPlayTest, OneAbsencePaysOnce) {
    Begin();
    Restart(kHour);
    Press("Plain");
    Run(kPayingSeconds);

    // The game is killed after an hourly save, so it never stores a moment of leaving.
    Data().SaveGame();
    driver->Away(10 * kMinute);
    // Forced open although nothing is due: the earlier absence is already collected, so the sum
    // has to be 0.
    Staging::ShowPopup("OfflineProfit");
    Await("OfflineProfit");
    EXPECT_EQ(Stated("Sum/Amount/Text"), 0);
    driver->Away(-10 * kMinute);
    Start();
    Run(2);
    EXPECT_FALSE(IsShowing("OfflineProfit"));
}

TEST_F(RewardsPlayTest, LeavingAgainBeforeCollectingAddsToTheProfit) {
    Begin();
    Restart(30 * kMinute);
    Await("OfflineProfit");
    driver->Pause();
    driver->Away(10 * kMinute);
    driver->Resume();
    Run(0.1);
    // 30 and 10 minutes make 2400 seconds, or 80 game hours, paid at a tenth of the earnings.
    EXPECT_NEAR(Stated("Sum/Amount/Text"), TimeManager::GetSumEarnAllMap() * 0.1 * 80, 0.1);
}

TEST_F(RewardsPlayTest, QuittingWhileTheProfitFliesKeepsItAndTheDaysLogin) {
    Begin();
    Restart(kDay);
    Await("OfflineProfit");
    const double expected = Data().GetMoney() + Stated("Sum/Amount/Text");
    driver->Tap(Observe::FindControl("Plain")->at);
    Restart(10 * kMinute);
    EXPECT_NEAR(Data().GetMoney(), expected, 0.1);
    // Collects the second, ten-minute absence, after which the day's login still has to be
    // offered.
    Press("Plain");
    Await("SevenLogin");
}

}  // namespace
}  // namespace marrowfen
