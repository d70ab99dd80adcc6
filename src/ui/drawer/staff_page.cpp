/*
 * Shows how many positions of one role a building offers, how many are filled and what they cost.
 * CreateStaffDomain picks the building and must come before UpdateStaffDomain, which reads that
 * building's record again and fills the widgets. Hiring and dismissing only broadcast an event and
 * then refresh, so the page shows the change only if the handlers have made it before the
 * broadcast returns.
 */
#include "ui/drawer/staff_page.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/content/fields.h"

namespace marrowfen {
namespace {

int PositionsIn(const RoomData& room, const RoleConfig& role) {
    ptrdiff_t positions = 0;
    for (const ItemData& item : room.items) {
        // An item offers positions once it is at level 1, and only if it is among the role's
        // target items. Two such items with 2 matching points each, one of them still at level 0,
        // give 2.
        if (item.Lv >= 1 && std::ranges::count(role.targetItemIds, item.id) > 0) {
            const ItemConfig& row = GameConfigManager::instance().ItemConfig().at(item.id);
            positions += std::ranges::count(row.points, role.id, &PointConfig::RoleId);
        }
    }
    return static_cast<int>(positions);
}

}  // namespace

LvUpStaffDomain LvUpStaffDomain::Of(BuildingID bId, int bIdx) {
    const auto roles = GameConfigManager::instance().GetRoleConfigByBuildingID(bId);
    const auto role = std::ranges::find_if(roles, &RoleConfig::isNeedZhaoMu);
    if (role == roles.end()) {
        // No positions, so HasPositions is false and the drawer hides the staff tab.
        return {};
    }
    const BuildingData& building = GameDataManager::instance().GetBuildingData(bId, bIdx);
    LvUpStaffDomain domain{role->id, role->name, role->des};
    for (const RoomData& room : building.rooms) {
        domain.totalStaffNum += room.IsBuilt() ? PositionsIn(room, *role) : 0;
    }
    domain.curStaffNum = building.CountOf(role->id);
    domain.buildBtnMoney = role->guYongCost;
    // Turned negative here so that the page shows it as an expense: a wage of 12 becomes -12, and
    // 3 hired make a total of -36.
    domain.staffMoney = -role->hourCost;
    return domain;
}

void StaffPage::Describe(Fields<StaffPage>& fields) {
    using Page = StaffPage;
    fields.Field("GuYongButton", &Page::GuYongButton).Field("JieGuButton", &Page::JieGuButton);
    fields.Field("staffIcon", &Page::staffIcon).Field("staffDesc", &Page::staffDesc);
    fields.Field("staffTypeNameText", &Page::staffTypeNameText);
    fields.Field("buildMoneyText", &Page::buildMoneyText);
    fields.Field("curStaffNumText", &Page::curStaffNumText);
    fields.Field("staffMoneyText", &Page::staffMoneyText);
    fields.Field("totalMoneyText", &Page::totalMoneyText);
    fields.Field("staffIconListContent", &Page::staffIconListContent);
    fields.Action("GuYong", &Page::GuYong).Action("JieGu", &Page::JieGu);
}
MARROWFEN_COMPONENT(StaffPage);

void StaffPage::CreateStaffDomain(BuildingID bId, int bIdx, RoomType roomType) {
    _staffBId = bId;
    _staffIdx = bIdx;
    if (roomType == RoomType::JiaoShi) {
        const RoleConfig& teacher = GameConfigManager::instance().RoleConfig().at(RoleID::LaoShi);
        // The first building found among the teachers' kinds stands for them all, under number 0.
        // While there is none, the classroom's own building stays chosen.
        const auto& offices = GameDataManager::instance().GetBuildingsData(teacher.targetBuildIds);
        if (!offices.empty()) {
            _staffBId = offices.front()->id;
            _staffIdx = 0;
        }
    }
    curStaffDomain = LvUpStaffDomain::Of(_staffBId, _staffIdx);
}

void StaffPage::UpdateStaffDomain() {
    curStaffDomain = LvUpStaffDomain::Of(_staffBId, _staffIdx);
    const LvUpStaffDomain& domain = curStaffDomain;
    const int hired = domain.curStaffNum;
    staffTypeNameText->SetText(TextManager::GetString(domain.staffName));
    staffDesc->SetText(TextManager::GetString(domain.staffDesc));
    curStaffNumText->SetText(fmt::format("{}/{}", hired, domain.totalStaffNum));
    buildMoneyText->SetText(OneDecimal(domain.buildBtnMoney));
    staffMoneyText->SetText(OneDecimal(domain.staffMoney));
    totalMoneyText->SetText(OneDecimal(domain.staffMoney * static_cast<float>(hired)));

    const std::string icon = fmt::format("Image/RoleSmallIcon/{}", ToInt(domain.id));
    staffIcon->LoadSprite(icon);
    for (int i = 0; i < staffIconListContent->ChildCount(); ++i) {
        Node& position = staffIconListContent->Child(i);
        // Children beyond the positions are hidden. With 3 positions and 2 hired, the first two
        // show the icon and the third its "-1" variant.
        position.SetActive(i < domain.totalStaffNum);
        position.Get<Image>().LoadSprite(i < hired ? icon : icon + "-1");
    }

    const bool canPay = GameDataManager::instance().GetMoney() >= domain.buildBtnMoney;
    GuYongButton->SetInteractable(canPay && hired < domain.totalStaffNum);
    JieGuButton->SetInteractable(hired != 0);
}

void StaffPage::GuYong() {
    EventManager::OnGuYong().BroadCastEvent(curStaffDomain.id, _staffIdx);
    UpdateStaffDomain();
}

void StaffPage::JieGu() {
    // This event takes the building, not the role that hiring passes.
    EventManager::OnJieGu().BroadCastEvent({_staffBId}, _staffIdx);
    UpdateStaffDomain();
}

}  // namespace marrowfen
