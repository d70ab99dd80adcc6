/*
 * Turns a row's type and arguments into a step object. CreateGuide picks the family by type; for
 * Flow and Touch, a second function picks the class by the first argument. Spellings that match no
 * enumerator fall back to the default value, which gives null.
 */
#include "progression/tutorial/guide_factroy.h"

#include "engine/base/enum_names.h"
#include "progression/tutorial/dialog_guide.h"
#include "progression/tutorial/follow_guide.h"
#include "progression/tutorial/ui_touch_guide.h"

namespace marrowfen::Guide::GuideFactroy {
namespace {

// The whole row is passed on, so the constructor still finds the target kind at index 0 and its
// own arguments from index 1. An empty row throws here.
std::unique_ptr<GuideBase> CreateFollowGuide(const StepData& data) {
    switch (ParseEnum<FollowTargetType>(data.at(0)).value_or(FollowTargetType::Default)) {
        case FollowTargetType::Room: return std::make_unique<RoomFollowGuide>(data);
        case FollowTargetType::Student: return std::make_unique<StudentFollowGuide>(data);
        case FollowTargetType::Default: break;
    }
    return nullptr;
}

std::unique_ptr<GuideBase> CreateTouchGuide(const StepData& data) {
    const auto type = ParseEnum<TouchTargetType>(data.at(0)).value_or(TouchTargetType::Default);
    switch (type) {
        case TouchTargetType::Room:
        // Rooms and buildings share one class, which is told by the type which of them it has.
        case TouchTargetType::Building: return std::make_unique<RoomTouchGuide>(type, data);
        case TouchTargetType::UI: return std::make_unique<UITouchGuide>(data);
        case TouchTargetType::Default: break;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<GuideBase> CreateGuide(std::string_view guideType, const StepData& data) {
    switch (ParseEnum<GuideType>(guideType).value_or(GuideType::Defalut)) {
        // A dialogue has no target kind: its first field is already the text's key.
        case GuideType::Dialog: return std::make_unique<DialogGuide>(data);
        case GuideType::Flow: return CreateFollowGuide(data);
        case GuideType::Touch: return CreateTouchGuide(data);
        case GuideType::Defalut: break;
    }
    return nullptr;
}

}  // namespace marrowfen::Guide::GuideFactroy
