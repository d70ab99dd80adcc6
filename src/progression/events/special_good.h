// A good event: the lucky fish turns up at a staffed building, with a gift or a buff for it.
#pragma once

#include "progression/events/special_base.h"

namespace marrowfen {

class Building;

class SpecialGood final : public SpecialBase {
public:
    SpecialGood(const GoodSpecialConfig& row, BuildingID building)
        : SpecialBase(SpecialEventType::Good, row), buildingId(building) {}

    bool CanTrigger() override;
    bool Begin() override;
    void End() override;
    // In place of End: the fish stays, and dances for as long as the success award's buff lasts.
    void StartBuff(bool isDouble) const;

private:
    std::vector<Building*> BuiltBuildings() const;

    BuildingID buildingId;
};

}  // namespace marrowfen
