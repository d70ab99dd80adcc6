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
    int Hour() const override {
        return TimeManager::HasInstance() ? TimeManager::GetInstance().GetCurrentHour() : kNoon;
    }
    int Minute() const override {
        return TimeManager::HasInstance() ? TimeManager::GetInstance().GetCurrentMinute() : 0;
    }
};

class Staffing final : public StaffingLink {
public:
    void CheckWorker() override { WorkManager::CheckWorker(); }
};

}  // namespace

void ConnectLayers() {
    ConnectCampus(std::make_unique<WorldCampusLink>());
    ConnectGameClock(std::make_unique<GameClockLink>());
    ConnectTutorial(GuideManager::MakeLink());
    Links().mapStart = std::make_unique<MapStart>();
    Links().tasks = TaskManager::MakeLink();
    Links().cardTimer = CardSystem::MakeTimerLink();
    Links().specialEvents = SpecialEventManager::MakeLink();
    Links().staffing = std::make_unique<Staffing>();
    WorkManager::Init();
}

void StartGame() {
    ConnectLayers();
    Shared<Scenes>().LoadNow(kBootScene);
}

}  // namespace marrowfen
