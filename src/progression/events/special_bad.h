// A bad event: a few students make trouble at a building, under an exclamation mark. They are put
// there at a stroke, so it starts only while both they and the place are out of sight.
#pragma once

#include "progression/events/special_base.h"
#include "roles/events/special_scene.h"

namespace marrowfen {

class SpecialBad final : public SpecialBase, public SpecialScene {
public:
    SpecialBad(const BadSpecialConfig& row, Building& place, Node& mark);

    // Also casts the students.
    bool CanTrigger() override;
    bool Begin() override;
    void End() override;
    void GetAward(SpecialAwardType awardType, float value) const override;

private:
    bool IsPlaceReady() const;
    bool CastRoles();

    RoleID roleID;
    int roleCount;
    Ref<Node> _mark;
};

}  // namespace marrowfen
