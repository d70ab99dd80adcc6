// What a step of a special event gives or takes. The tables write one as "type|value|text".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/constants/kinds.h"

namespace marrowfen {

struct SpecialAwardDomain {
    // Money is written in hours of income, and counted out here.
    static SpecialAwardDomain Parse(std::string_view entry);
    // A random entry. It avoids the buffs that are running, unless that would leave nothing.
    static SpecialAwardDomain Draw(const std::vector<std::string>& awardList,
                                   const std::vector<SpecialAwardType>& runningBuffs = {});

    bool isBuff() const { return type >= SpecialAwardType::MoneyBuff; }

    SpecialAwardType type = SpecialAwardType::Default;
    float value = 0;
    // May hold "{value}" and "{img}".
    std::string des;
};

}  // namespace marrowfen
