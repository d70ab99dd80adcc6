/*
 * Starts five routines side by side on a campus's GameManager: the interface, the heartbeat, the
 * seven-day login, the dormitories' rubbish and the guide to changing maps. The interface is built
 * on the first campus and found in place on later ones, where just the resets run again. The
 * routines work through the managers' singletons and wait on time or on a condition, not on one
 * another.
 */
#include "app/map_start.h"

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/global.h"
#include "core/tutorial_link.h"
#include "engine/content/template.h"
#include "engine/widgets/canvas.h"
#include "progression/events/special_event_manager.h"
#include "progression/offers/ads_manager.h"
#include "progression/rewards/seven_day_login.h"
#include "progression/tasks/task_manager.h"
#include "progression/tutorial/guide_manager.h"
#include "services/network/network_manager.h"
#include "ui/pop_up_manager.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

constexpr float kResetDelay = 0.2F;
constexpr int kHeartbeatSeconds = 20;
constexpr float kRubbishDelay = 5;

// Once in a run: all that it makes outlives the campus.
Routine CreateInterface() {
    Instantiate("Prefabs/UI/MasterCanvas");
    co_await EndOfFrame();
    Instantiate("Prefabs/UI/GuideCanvas").KeepAcrossLoads();
    co_await EndOfFrame();
    Instantiate("Prefabs/UI/UICamera").KeepAcrossLoads();
    co_await EndOfFrame();
    // The results are unused: these calls bring the managers into being once the canvases above
    // have been made.
    GuideManager::GetInstance();
    PopUpManager::GetInstance();
    AdsManager::GetInstance();
}

Routine InitCanvas() {
    // The master canvas tells whether the interface exists already. On a later campus it does, and
    // making it again would double it.
    if (!Canvas::Master()) {
        Routine create = CreateInterface();
        co_await create;
    }
    TimeManager::GetInstance().StartCheckOffline();
    co_await Seconds(kResetDelay);
    TaskManager::instance().ResetTask();
    AdsManager::GetInstance().ResetPosition();
    EventManager::OnResetUI().BroadCastEvent();
    Staffing().CheckWorker();
    Routine specialEvents = SpecialEvent();
    co_await specialEvents;
}

Routine GameHeart() {
    // The flag belongs to this routine, so every campus start opens with a first send. That pass
    // adds no online time, as no interval has gone by yet, and each later one adds the 20 seconds
    // just waited. Passes at 0, 20, 40 and 60 seconds therefore add 60, and whatever follows the
    // last pass before a campus change is not counted.
    for (bool isFirstSend = true;; isFirstSend = false) {
        NetworkManager::GetInstance().PostGame(isFirstSend, isFirstSend);
        if (isFirstSend) {
            GameManager::IsInit() = true;
        } else {
            Config::onlineTime() += kHeartbeatSeconds;
        }
        NetworkManager::GetInstance().GetServerTime();
        co_await Seconds(kHeartbeatSeconds);
    }
}

// Works in two passes: every dormitory gets its rubbish interface as soon as play is free, and
// starts to make rubbish five seconds later. The buildings are asked for again after the wait, so
// no list is kept across it.
Routine CreateCurMapRubbish(GameManager& manager) {
    Routine gate = WaitUntil(IsFreePlay, 1);
    co_await gate;
    for (const Ref<Building>& dormitory : manager.GetBuildings(BuildingID::Dormitory)) {
        dormitory->InitRubbishUI();
    }
    co_await Seconds(kRubbishDelay);
    for (const Ref<Building>& dormitory : manager.GetBuildings(BuildingID::Dormitory)) {
        dormitory->StartCreateRubbish();
    }
}

}  // namespace

void MapRoutines::StartRoutines(GameManager& manager) {
    manager.Start(InitCanvas());
    manager.Start(GameHeart());
    manager.Start(FirstOpenSevenLoginUI());
    manager.Start(CreateCurMapRubbish(manager));
    manager.Start(ChangeMapGuide());
}

}  // namespace marrowfen
