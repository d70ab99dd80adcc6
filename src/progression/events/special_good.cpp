/*
 * Stages a good event for one kind of building: a built one picked at random gets the event, while
 * ending it or turning it into a buff goes to all the built ones. The buildings are looked up anew
 * for each call.
 */
#include "progression/events/special_good.h"

#include <algorithm>

#include "data/game_data_manager.h"
#include "engine/base/random.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {

std::vector<Building*> SpecialGood::BuiltBuildings() const {
    std::vector<Building*> built;
    for (const Ref<Building>& building : GameManager::GetInstance().GetBuildings(buildingId)) {
        if (building->IsBuilt) {
            built.push_back(building.Get());
        }
    }
    return built;
}

bool SpecialGood::CanTrigger() {
    const auto isReady = [](const Building* building) {
        return !building->IsBuffed &&
               !GameDataManager::instance().GetBuildingData(building->Uid).workers.empty();
    };
    // One built building that has workers and no buff is enough, provided its kind is open for
    // business.
    return std::ranges::any_of(BuiltBuildings(), isReady) &&
           TimeManager::GetInstance().IsBusinessSchedule(buildingId);
}

bool SpecialGood::Begin() {
    // Pick needs a built building to choose from, which CanTrigger has established.
    Rng().Pick(BuiltBuildings())->StartGoodSE();
    return true;
}

void SpecialGood::End() {
    // Which building was picked is not recorded, so all the built ones are told.
    for (Building* building : BuiltBuildings()) {
        building->EndGoodSE();
    }
}

void SpecialGood::StartBuff(bool isDouble) const {
    for (Building* building : BuiltBuildings()) {
        building->StartGoodSEBuff(isDouble, successAwardDomain.type, successAwardDomain.value);
    }
}

}  // namespace marrowfen
