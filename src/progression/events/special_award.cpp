/*
 * Turns the award strings of the tables into values and draws one of them. The amount is settled
 * at the moment of the draw, so the dialog and the payment use the same figure.
 */
#include "progression/events/special_award.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/text_util.h"
#include "roles/students/student_property.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

// The buffs of the needs share one badge, and so count as one.
bool Clash(SpecialAwardType a, SpecialAwardType b) {
    return a == b || (NeedOf(a) && NeedOf(b));
}

}  // namespace

SpecialAwardDomain SpecialAwardDomain::Parse(std::string_view entry) {
    const std::vector<std::string> fields = Split(entry, '|');
    // The namespace is spelled out because the member Parse hides the free template here. An entry
    // needs at least three fields, or at() throws.
    SpecialAwardDomain award{static_cast<SpecialAwardType>(marrowfen::Parse<int>(fields.at(0))),
                             marrowfen::Parse<float>(fields.at(1)), fields.at(2)};
    if (award.type == SpecialAwardType::Money) {
        // With total earnings of 1000, a value of 0.5 becomes 500 and -0.5 becomes a fine of 500.
        award.value *= TimeManager::GetInstance().GetSumEarn().Total();
    }
    return award;
}

SpecialAwardDomain SpecialAwardDomain::Draw(const std::vector<std::string>& awardList,
                                            const std::vector<SpecialAwardType>& runningBuffs) {
    std::vector<SpecialAwardDomain> all;
    std::vector<SpecialAwardDomain> fresh;
    for (const std::string& entry : awardList) {
        // This reference lasts only until the next emplace_back, which may move the elements;
        // fresh therefore takes a copy.
        const SpecialAwardDomain& award = all.emplace_back(Parse(entry));
        if (std::ranges::none_of(runningBuffs,
                                 [&](auto buff) { return Clash(buff, award.type); })) {
            fresh.push_back(award);
        }
    }
    return Rng().Pick(fresh.empty() ? all : fresh);
}

}  // namespace marrowfen
