// The first campus with its managers but none of the game above world/: no interface, no spawning.
#pragma once

#include "data/game_data_manager.h"
#include "support/runtime_test.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {

class CampusTest : public RuntimeTest {
protected:
    // A dormitory's first bedroom, which comes with the building.
    static constexpr int kFirstBedroom = 3;

    CampusTest() { Open(); }

    // Quits, lets time pass, and opens the campus again from the store.
    void Reopen(double secondsAway = 0);
    // The same with no quit, as after a kill.
    void ReopenUnsaved(double secondsAway = 0);

    static GameManager& World() { return GameManager::GetInstance(); }
    static TimeManager& Clock() { return TimeManager::GetInstance(); }
    static GameDataManager& Data() { return GameDataManager::instance(); }
    static Building& Dormitory() { return *World().GetBuilding(BuildingID::Dormitory, 0); }
    static Item& FirstOf(ItemID id) { return *World().GetItemsByItemId(id).at(0); }
    static RoleBase& AddRole(RoleID kind);

private:
    void Open();
};

}  // namespace marrowfen
