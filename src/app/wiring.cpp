#include "app/wiring.h"

#include "app/map_start.h"
#include "presentation/clock_link.h"
#include "progression/cards/free_box.h"
#include "progression/tasks/task_manager.h"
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

}  // namespace

void ConnectLayers() {
    ConnectCampus(std::make_unique<WorldCampusLink>());
    ConnectGameClock(std::make_unique<GameClockLink>());
    Links().mapStart = std::make_unique<MapStart>();
    Links().tasks = TaskManager::MakeLink();
    Links().cardTimer = CardSystem::MakeTimerLink();
    // OWNERS: staffing (and WorkManager::Init), specialEvents, ConnectTutorial.
}

void StartGame() {
    ConnectLayers();
    Shared<Scenes>().LoadNow(kBootScene);
}

}  // namespace marrowfen
