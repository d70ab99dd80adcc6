// What the special-event dialog is asked to show. A plain value.
#pragma once

#include <string>

#include "core/constants/kinds.h"

namespace marrowfen {

struct DialogInfoDomain {
    std::string title;
    std::string des;
    std::string okBtnText;
    std::string adBtnText;
    // 0 while the event runs, which hides the advert button; 1 on success; 2 on failure.
    int adType = 0;
    SpecialAwardType awardType = SpecialAwardType::Default;
    float awardValue = 0;
    std::string awardDes;
    int imageId = 0;
};

}  // namespace marrowfen
