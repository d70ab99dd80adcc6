// One special event that can happen at one place of the campus. The manager makes its candidates
// anew for each campus.
#pragma once

#include <vector>

#include "data/config/progress_records.h"
#include "progression/events/special_award.h"

namespace marrowfen {

class SpecialBase {
public:
    virtual ~SpecialBase() = default;

    // Whether it could start now.
    virtual bool CanTrigger() = 0;
    // Puts it on the campus; false when there is no place for it.
    virtual bool Begin() = 0;
    // Takes it off again.
    virtual void End() = 0;
    virtual void GetAward(SpecialAwardType awardType, float value) const;

    // Draws the awards of its three steps.
    void ResetAward(const std::vector<SpecialAwardType>& runningBuffs);
    LeftUIName Badge() const;

    int id;
    SpecialEventType type;
    SpecialDialogConfig normal;
    SpecialDialogConfig success;
    SpecialDialogConfig fail;
    SpecialAwardDomain normalAwardDomain;
    SpecialAwardDomain successAwardDomain;
    SpecialAwardDomain failAwardDomain;

protected:
    template <class Row>
    SpecialBase(SpecialEventType eventType, const Row& row)
        : id(row.id), type(eventType), normal(row.normal), success(row.success), fail(row.fail) {}
};

}  // namespace marrowfen
