/*
 * Decides what the scripted player does next and has its Hands do it. PlayUntil repeats turns
 * until the goal, the time limit or a standstill. Each turn reads the game's state and takes the
 * first thing that calls for it, with shopping last. Whenever the campus is loaded the chronicle
 * is updated after the turn, and its time of the last purchase in turn shapes what is bought.
 */
#include "autoplay/scripted_player.h"

#include <algorithm>
#include <limits>

#include "autoplay/shopping.h"
#include "core/global.h"
#include "core/tutorial_link.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "drive/driver.h"
#include "drive/observe.h"
#include "progression/tasks/task_manager.h"

namespace marrowfen {
namespace {

constexpr double kGlanceSeconds = 0.5;
// At half a second a glance, one wait lasts 10 seconds at most.
constexpr int kGlancesInAWait = 20;
constexpr double kPatienceSeconds = 60;
constexpr double kStuckSeconds = 300;

GameDataManager& Data() {
    return GameDataManager::instance();
}

bool CanClaimTask() {
    TaskManager& tasks = TaskManager::instance();
    return std::ranges::any_of(tasks.OpenTasks(),
                               [&tasks](const TaskData& task) { return tasks.CanClaim(task.id); });
}

const MapConfig& SecondCampus() {
    return GameConfigManager::instance().MapConfig().at(MapID::ChuShi);
}

bool IsSecondCampusDue() {
    return Data().GetMapData(MapID::ChuShi).isUnLocked != 1 &&
           Data().GetTotalStar() >= static_cast<float>(SecondCampus().needStar);
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(Driver& driver)
    : _driver(driver), _hands(driver), _start(driver.Now()) {}

bool ScriptedPlayer::PlayUntil(const std::function<bool()>& done, double seconds) {
    // Deliberate waiting counts as success too, so only steps that keep failing, or a campus that
    // does not load, use up the 300 seconds.
    double lastSuccess = Now();
    while (!done()) {
        if (Now() > seconds) {
            return false;
        }
        if (Observe::IsLoaded() && TakeTurn()) {
            lastSuccess = Now();
        } else {
            // Lets the game run on after a failed turn. Otherwise the time might stand still and
            // neither limit would be reached.
            _driver.Run(kGlanceSeconds);
        }
        // Asked again because the turn itself may have begun a change of campus.
        if (Observe::IsLoaded()) {
            chronicle.Update(Now());
        }
        if (Now() - lastSuccess > kStuckSeconds) {
            Fail("the player is stuck after {:.0f} s: {}", Now(),
                 Observe::State().Set("roles", {}).Dump());
        }
    }
    return true;
}

bool ScriptedPlayer::HasFinished() const {
    return chronicle.TimeOf(Chronicle::kFiveStarsOnBoth) &&
           chronicle.TimeOf(Chronicle::AllTasks(MapID::QingBei)) &&
           chronicle.TimeOf(Chronicle::AllTasks(MapID::ChuShi));
}

double ScriptedPlayer::Now() const {
    return _driver.Now() - _start;
}

bool ScriptedPlayer::TakeTurn() {
    // The order matters: a tutorial or a pop-up can block other taps, so both are dealt with
    // before tasks, travel and shopping.
    if (Tutorial().IsRunning()) {
        return _hands.FollowTutorial();
    }
    if (!Observe::PopupNames().empty()) {
        return _hands.DismissPopup();
    }
    if (CanClaimTask()) {
        return _hands.ClaimTask();
    }
    if (IsSecondCampusDue()) {
        WaitFor(SecondCampus().unlockCost);
        // Still being short of money counts as a good turn. Nothing is bought meanwhile, so the
        // money adds up to the unlocking cost.
        return Data().GetMoney() < SecondCampus().unlockCost || _hands.Travel(MapID::ChuShi);
    }
    if (IsCampusFinished()) {
        // Goes to the other campus, to finish what is left there.
        return _hands.Travel(Global::curMapID() == MapID::ChuShi ? MapID::QingBei : MapID::ChuShi);
    }
    return Shop();
}

bool ScriptedPlayer::Shop() {
    // The flag turns true once more than 60 seconds have passed since the last purchase.
    const std::optional<Ware> ware =
        NextWare(_hands.RoomInDrawer(), Now() - chronicle.WaitingSince() > kPatienceSeconds);
    if (!ware || ware->price > Data().GetMoney()) {
        // With nothing to buy, the sum is one that will not be reached, so the wait ends by time
        // or by an interruption.
        WaitFor(ware ? ware->price : std::numeric_limits<float>::max());
        return true;
    }
    if (!_hands.Buy(*ware)) {
        return false;
    }
    // Noted only after a purchase that worked, since this restarts the wait.
    chronicle.NotePurchase(Now());
    return true;
}

// For a while at most, and only as long as nothing else calls for the player.
void ScriptedPlayer::WaitFor(float money) {
    for (int glance = 0; glance < kGlancesInAWait; ++glance) {
        // Checked before running the game, so nothing is waited for if the money is already there.
        if (Data().GetMoney() >= money || Tutorial().IsRunning() || CanClaimTask() ||
            !Observe::PopupNames().empty()) {
            return;
        }
        _driver.Run(kGlanceSeconds);
    }
}

}  // namespace marrowfen
