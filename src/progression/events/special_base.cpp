/*
 * Holds what good and bad events share: drawing the awards of the three steps and paying plain
 * money and diamonds.
 */
#include "progression/events/special_base.h"

#include "data/game_data_manager.h"
#include "progression/flying_reward.h"

namespace marrowfen {

// A money value of -200 costs 200. Diamonds are cut to a whole number, so 2.9 pays 2, and the
// remaining types do nothing here.
void SpecialBase::GetAward(SpecialAwardType awardType, float value) const {
    if (awardType == SpecialAwardType::Money && value > 0) {
        FlyMoney(value);
    } else if (awardType == SpecialAwardType::Money) {
        // A fine empties the purse at worst.
        GameDataManager::instance().CostMoney(-value);
    } else if (awardType == SpecialAwardType::Diamond && value > 0) {
        FlyDiamonds(static_cast<int>(value));
    }
}

void SpecialBase::ResetAward(const std::vector<SpecialAwardType>& runningBuffs) {
    normalAwardDomain = SpecialAwardDomain::Draw(normal.awardList);
    failAwardDomain = SpecialAwardDomain::Draw(fail.awardList);
    // The running buffs matter to this draw alone, since a buff is started from the success award.
    successAwardDomain = SpecialAwardDomain::Draw(success.awardList, runningBuffs);
}

LeftUIName SpecialBase::Badge() const {
    return type == SpecialEventType::Good ? LeftUIName::GoodNews : LeftUIName::BadNews;
}

}  // namespace marrowfen
