/*
 * Gives each link the object that answers for it, then loads the boot scene. Lower layers call the
 * links without knowing the managers behind them, so all must be connected before a scene's code
 * can run. Some links are small forwarding classes defined here, and others are made by the
 * managers themselves.
 */
#include "app/wiring.h"

#include "app/map_start.h"
#include "core/tutorial_link.h"
#include "presentation/clock_link.h"
#include "progression/cards/free_box.h"
#include "progression/events/special_event_manager.h"
#include "progression/tasks/task_manager.h"
#include "progression/tutorial/guide_manager.h"
#include "roles/staff/work_manager.h"
#include "world/clock/time_manager.h"
#include "world/world_economy.h"

namespace marrowfen {
namespace {

constexpr int kBootScene = 0;

// It must not be what first creates the clock.
class GameClockLink final : public ClockLink {
public:
    // Until the clock exists the time reads as noon exactly, with Minute giving 0 to match.
    int Hour() const override {
        return TimeManager::HasInstance() ? TimeManager::GetInstance().GetCurrentHour() : kNoon;
    }
    int Minute() const override {
        return TimeManager::HasInstance() ? TimeManager::GetInstance().GetCurrentMinute() : 0;
    }
};

class WorkManagerLink final : public StaffingLink {
public:
    // This is where the campus start ends up when it calls Staffing().CheckWorker().
    void CheckWorker() override { WorkManager::CheckWorker(); }
};

}  // namespace

void ConnectLayers() {
    CampusLink::Connect(std::make_unique<WorldCampusLink>());
    ClockLink::Connect(std::make_unique<GameClockLink>());
    TutorialLink::Connect(GuideManager::MakeLink());
    MapStartLink::Connect(std::make_unique<MapRoutines>());
    TaskLink::Connect(TaskManager::MakeLink());
    CardTimerLink::Connect(CardSystem::MakeTimerLink());
    SpecialEventLink::Connect(SpecialEventManager::MakeLink());
    StaffingLink::Connect(std::make_unique<WorkManagerLink>());
    WorkManager::Init();
}

void StartGame() {
    ConnectLayers();
    Shared<Scenes>().LoadNow(kBootScene);
}

}  // namespace marrowfen
