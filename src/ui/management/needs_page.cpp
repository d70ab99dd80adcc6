/*
 * Fills one row for each student need and sends its button to a room that meets the need. OnCreate
 * sets the fixed texts, pictures and buttons once, and Refresh only moves the bars. The configured
 * descriptions, the row nodes and kRows are matched by position alone, so a change of order in one
 * must be made in the others too.
 */
#include "ui/management/needs_page.h"

#include <algorithm>
#include <array>

#include "core/events/event_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "roles/students/student.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

constexpr const char* kBar = "progressFrame/progress";
constexpr const char* kButton = "Container_Btn/Btn";

struct NeedRow {
    StudentPropertyName need;
    RoomType metIn;
};
// The order must follow the configured studentPropertyDomains, since row i takes its texts from
// there and its need and room type from here.
constexpr std::array<NeedRow, kStudentPropertyCount> kRows{{
    {StudentPropertyName::Satiety, RoomType::ShiTang},
    {StudentPropertyName::Clean, RoomType::SuShe},
    {StudentPropertyName::Mood, RoomType::SuShe},
    {StudentPropertyName::Health, RoomType::YiWuShi},
    {StudentPropertyName::Study, RoomType::JiaoShi},
}};

// Over the registered students; 0 when there are none.
float ShareMet(StudentPropertyName need) {
    // The sum is divided by the full mark times the number of students: one at half and one at
    // full give 0.75. Counting at least 1 turns an empty campus into 0 instead of 0/0.
    float sum = 0;
    int count = 0;
    for (const Ref<RoleBase>& role : GameManager::GetInstance().RolesOf(RoleID::XueSheng)) {
        if (const auto& student = dynamic_cast<const Student&>(*role); student.IsRegistered) {
            sum += student.property.GetPropertyValue(need);
            ++count;
        }
    }
    return sum / static_cast<float>(Config::STUDENT_PORPERTY_MAX * std::max(count, 1));
}

}  // namespace

void NeedsPage::StudentPropertyDomain::Describe(Fields<StudentPropertyDomain>& fields) {
    using Need = StudentPropertyDomain;
    fields.Field("mainProperty", &Need::mainProperty).Field("BtnDesc", &Need::BtnDesc);
    fields.Field("leftDesc", &Need::leftDesc).Field("rightDesc", &Need::rightDesc);
    fields.Field("propertyIcon", &Need::propertyIcon).Field("progressIcon", &Need::progressIcon);
}

void NeedsPage::Describe(Fields<NeedsPage>& fields) {
    fields.Field("studentPropertyDomains", &NeedsPage::studentPropertyDomains);
    fields.Field("propertyContent", &NeedsPage::propertyContent);
}
MARROWFEN_COMPONENT(NeedsPage);

void NeedsPage::OnCreate() {
    // On a mismatch the rows stay without texts and their buttons without a destination, rather
    // than being paired wrongly.
    if (propertyContent.size() != studentPropertyDomains.size()) {
        Log::Error("检查学生属性的配置");
        return;
    }
    for (size_t i = 0; i < propertyContent.size(); ++i) {
        const RowView row(*propertyContent[i]);
        const StudentPropertyDomain& need = studentPropertyDomains[i];
        row.SetText("Text", need.mainProperty);
        row.SetText("progressFrame/progress/left/leftDesc", need.leftDesc);
        row.SetText("progressFrame/progress/right/rightDesc", need.rightDesc);
        row.SetText("Container_Btn/Btn/Label", need.BtnDesc);
        row.Get<Image>("Image").SetSprite(need.propertyIcon);
        row.Get<Image>(kBar).SetSprite(need.progressIcon);
        // The type is copied into the action, which runs long after this loop has ended. LeadTo
        // has hidden the pop-up by then, so the place is not covered.
        LeadTo(row.Get<Button>(kButton), [type = kRows.at(i).metIn] { moveTargetRoom(type); });
    }
}

void NeedsPage::Refresh() {
    for (size_t i = 0; i < propertyContent.size(); ++i) {
        RowView(*propertyContent[i]).Get<Image>(kBar).SetFill(ShareMet(kRows.at(i).need));
    }
}

// Picks the furthest step the player has reached: a built room opens its bag, a built building
// without such a room gets the camera on the room's site, and otherwise the building's own window
// opens. With no room of the type, nothing happens.
void NeedsPage::moveTargetRoom(RoomType type) {
    const GameManager::Rooms& rooms = GameManager::GetInstance().GetRoomsByType(type);
    const auto isHoused = [](const Ref<Room>& room) { return room->Parent().IsBuilt; };
    const auto isOpen = [&](const Ref<Room>& room) { return isHoused(room) && room->IsBuilt; };

    if (const auto open = std::ranges::find_if(rooms, isOpen); open != rooms.end()) {
        const Building& building = (*open)->Parent();
        // The last search runs only when no room is open, so any room it finds in a built building
        // is itself still unbuilt.
        EventManager::OnShowBagUI().BroadCastEvent(building.id, building.index, (*open)->index, 0);
    } else if (const auto site = std::ranges::find_if(rooms, isHoused); site != rooms.end()) {
        const Vec3 focus = (*site)->FocusTransform->Position();
        EventManager::OnCameraFocus().BroadCastEvent(focus, FocusPos::Center, true);
    } else if (!rooms.empty()) {
        const Building& building = rooms.front()->Parent();
        EventManager::OnShowBuildingUI().BroadCastEvent(building.id, building.index);
    }
}

}  // namespace marrowfen
