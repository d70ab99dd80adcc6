// Makes the step that a row of the guide table describes. (The name is "factory", misspelt.)
#pragma once

#include <memory>
#include <string_view>

#include "progression/tutorial/guide_base.h"

namespace marrowfen::Guide::GuideFactroy {

// Null for a row of no known kind; fails on a row whose arguments cannot be read.
std::unique_ptr<GuideBase> CreateGuide(std::string_view guideType, const StepData& data);

}  // namespace marrowfen::Guide::GuideFactroy
