// A fixture with small tables in place of the baked ones, so that sums can be worked by hand.
//
// The first campus has a dormitory (a built bedroom with a bed at level 2 and a lamp at level 0; an
// unbuilt bedroom) and a canteen (a table at level 3, a stove at level 2 that needs a cook and
// improves the table, a second table at level 1). The second campus has one bedroom.
#pragma once

#include "data/game_data_manager.h"
#include "support/runtime_test.h"

namespace marrowfen {

class SmallSchoolTest : public RuntimeTest {
protected:
    static constexpr Uid kBedroom = Global::GetRoomUid(BuildingID::Dormitory, 0, 0);
    static constexpr Uid kBedPlace = Global::GetPointUid(Global::GetItemUid(kBedroom, 0), 0);
    static constexpr Uid kCanteen = Global::GetRoomUid(BuildingID::Canteen, 0, 0);

    SmallSchoolTest() { ProvideTables(); }

    static GameDataManager& Data() { return GameDataManager::instance(); }
    static void Provide(const std::string& table, std::string_view rows);
    // Starts again on the same profile, with nothing loaded yet.
    void Relaunch();
    // The same, with this text as the stored save.
    void RelaunchWith(std::string_view save);

private:
    static void ProvideTables();
};

}  // namespace marrowfen
