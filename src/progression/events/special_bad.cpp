/*
 * Stages a bad event at one building: finds students, sends them there under the mark, and
 * releases them afterwards. CanTrigger leaves its cast in _targetRoles, which Begin, End and
 * GetAward all read, so Begin must follow a CanTrigger that returned true. The mark node is not
 * the event's own: the manager hands the same one to all its bad events.
 */
#include "progression/events/special_bad.h"

#include <algorithm>

#include "core/global.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/base/text_util.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/drawer.h"
#include "engine/widgets/popup.h"
#include "roles/students/student.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

constexpr float kMarkHeight = 3.5F;

bool IsOnScreen(const Ref<Node>& point) {
    return Camera::Main()->Sees(point->Position());
}

// Looks for a pop-up first, then for a drawer that is active and not hidden. Without a master
// canvas no drawer counts as open.
bool IsPanelOpen() {
    const Canvas* canvas = Canvas::Master();
    return !Popups::OnScreen().empty() ||
           (canvas && !std::ranges::all_of(canvas->GetNode().AllInChildren<Drawer>(Inactive::Skip),
                                           &Drawer::IsHidden));
}

bool LacksStaff(const BuildingData& record) {
    // Applies to places with exactly one room, and that test must come first because rooms[0] is
    // read after it. A place with two rooms passes even without workers.
    return record.rooms.size() == 1 && record.workers.empty() &&
           Global::IsNeedWorker(GameConfigManager::instance().GetRoomType(record.rooms[0].id));
}

}  // namespace

SpecialBad::SpecialBad(const BadSpecialConfig& row, Building& place, Node& mark)
    : SpecialBase(SpecialEventType::Bad, row),
      roleID(row.roleID),
      roleCount(row.roleCount),
      _mark(&mark) {
    building = &place;
    for (const std::string& action : Split(row.roleActions, ',')) {
        ActionConfigs.push_back(
            GameConfigManager::instance().ActionConfig().at(Parse<int>(action)));
    }
}

bool SpecialBad::CanTrigger() {
    // CastRoles appends, and a cast that falls short leaves its partial list behind, so each
    // attempt starts from empty.
    _targetRoles.clear();
    return IsPlaceReady() && CastRoles() && !IsPanelOpen();
}

bool SpecialBad::IsPlaceReady() const {
    return building->IsBuilt && TimeManager::GetInstance().IsBusinessSchedule(building->id) &&
           !LacksStaff(GameDataManager::instance().GetBuildingData(building->Uid)) &&
           std::ranges::none_of(building->GetBadSEPoints(), IsOnScreen);
}

// Takes the first idle, unseen roles in list order. The count is compared after an addition, so
// roleCount must be at least 1 for a cast to succeed.
bool SpecialBad::CastRoles() {
    for (const Ref<RoleBase>& candidate : GameManager::GetInstance().RolesOf(roleID)) {
        auto& role = dynamic_cast<Role&>(*candidate);
        if (role.IsIdle() && !role.IsOnScreen()) {
            _targetRoles.emplace_back(&role);
            if (std::ssize(_targetRoles) == roleCount) {
                return true;
            }
        }
    }
    return false;
}

bool SpecialBad::Begin() {
    hannpenPoint = building->GetBadSEPoint();
    // Tested before anything is changed, so a failure leaves the mark hidden and the students
    // free.
    if (!hannpenPoint) {
        Log::Warning("{}:没有找点事件点", EnumName(building->id));
        return false;
    }
    const Vec3 spot = hannpenPoint->Position();
    // The mark takes x and z from the point but hangs at a fixed height, whatever the point's y.
    _mark->SetPosition({spot.x, kMarkHeight, spot.z});
    _mark->SetActive(true);
    for (const Ref<Role>& role : _targetRoles) {
        role->StartSE(*this);
    }
    return true;
}

void SpecialBad::End() {
    _mark->SetActive(false);
    for (const Ref<Role>& role : _targetRoles) {
        // A student may have gone while the event ran. The list itself is kept, because the
        // manager calls GetAward after End on success.
        if (role) {
            role->EndSE();
        }
    }
}

void SpecialBad::GetAward(SpecialAwardType awardType, float value) const {
    // A bad event has no lasting money buff, so it is paid at once as a sum: a gain goes straight
    // to the purse, and anything else goes to the base class as plain Money.
    if (awardType == SpecialAwardType::MoneyBuff) {
        if (value > 0) {
            GameDataManager::instance().AddMoney(value);
        } else {
            SpecialBase::GetAward(SpecialAwardType::Money, value);
        }
    } else if (const auto need = NeedOf(awardType)) {
        // A need is changed for the cast alone; roles that are not Student are passed over.
        for (const Ref<Role>& role : _targetRoles) {
            if (auto* student = dynamic_cast<Student*>(role.Get())) {
                student->PropertyAddByItem(*need, value);
            }
        }
    } else {
        SpecialBase::GetAward(awardType, value);
    }
}

}  // namespace marrowfen
