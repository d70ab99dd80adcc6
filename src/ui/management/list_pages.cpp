/*
 * Fills the lists of the management pop-up from domain objects. Each Refresh asks its domain for a
 * fresh list and hands it to _items with a function that fills one row, so a page keeps no figures
 * of its own. The two income pages and the wages page share FillLedgerRow for the amount and the
 * button, while the page of new buildings lays out its own rows.
 */
#include "ui/management/list_pages.h"

#include "core/constants/ui_const.h"
#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/content/fields.h"
#include "engine/widgets/button.h"
#include "ui/management/management_rows.h"

namespace marrowfen {
namespace {

// The sprite is found by the number of the id: a building with id 3 uses "Image/BuildingIcon/3".
std::string IconOf(BuildingID id) {
    return fmt::format("Image/BuildingIcon/{}", ToInt(id));
}

std::function<void()> DrawerOf(BuildingID id, int bIdx, int rIdx) {
    // Captures by value, since the click comes long after the row's data has been gone through.
    return [=] { EventManager::OnShowBagUI().BroadCastEvent(id, bIdx, rIdx, 0); };
}

}  // namespace

void ListPage::Describe(Fields<ListPage>& fields) {
    fields.Field("items", &ListPage::_items);
}

// The amount arrives as finished text, because incomes are written with OneDecimal and wages with
// Expense. The paths used here must exist in the row of each page that calls this.
void ListPage::FillLedgerRow(RowView row, const std::string& money,
                             std::function<void()> destination) {
    row.SetText("money/Text", money);
    auto& button = row.Get<Button>("Container_Btn/Btn");
    button.SetLabel(TextManager::GetString("text_4"));
    LeadTo(button, std::move(destination));
}

MARROWFEN_COMPONENT(NewBuildingsPage);

void NewBuildingsPage::Refresh() {
    _items.Show(NewBuidldingDomain::List(), [this](RowView row, const NewBuidldingDomain& kind) {
        row.SetSprite("bg/left_group/Image", IconOf(kind.id));
        row.SetText("bg/left_group/TextBg/Text",
                    fmt::format("{}/{}", kind.builtNum, kind.builtMax));
        row.SetText("bg/middle_group/name", kind.name);
        row.SetText("bg/middle_group/des", kind.des);
        // The image and the cost button exclude each other: a kind that is complete has nothing
        // left to buy.
        row.SetShown("bg/right_group/Image", kind.IsComplete());
        row.SetShown("bg/right_group/CostBtn", !kind.IsComplete());
        row.SetText("bg/right_group/CostBtn/Content/WordText", "text_6");

        auto& button = row.Get<Button>("bg/right_group/CostBtn");
        button.SetLabel(OneDecimal(kind.cost));
        // Having exactly the cost is enough. GuanLi refreshes the page when the money changes, so
        // the button follows while the pop-up is open.
        button.SetInteractable(GameDataManager::instance().GetMoney() >= kind.cost);
        // Keeps the index of the next building as it was when the row was filled; a later Refresh
        // sets a new one.
        LeadTo(button, [id = kind.id, bIdx = kind.nextIdx] {
            EventManager::OnShowBuildingUI().BroadCastEvent(id, bIdx);
        });
    });
}

MARROWFEN_COMPONENT(BuildingIncomesPage);

void BuildingIncomesPage::Refresh() {
    _items.Show(SubBuidldingShouRuDomain::List(), [this](RowView row, const auto& kind) {
        row.SetSprite("icon", IconOf(kind.id));
        row.SetText("name", kind.name);
        row.SetText("time_bg/time", kind.openTime);
        // Measured against 1, so lvupPercent is a share: 0.25 fills a quarter of the bar.
        row.SetProgress("progressor", kind.lvupPercent, 1);
        FillLedgerRow(row, OneDecimal(kind.earn),
                      DrawerOf(kind.id, kind.targetBuilidIdx, kind.targetRoomIdx));
    });
}

MARROWFEN_COMPONENT(BedroomIncomesPage);

void BedroomIncomesPage::Refresh() {
    _items.Show(SubSuSheShouRuDomain::List(), [this](RowView row, const auto& bedroom) {
        // The building index counts from zero and is shown from one, and the number is padded to
        // two digits: index 0 with number 5 gives the prefix followed by "105".
        row.SetText("name", fmt::format("{}{}{:02}", TextManager::GetString("text_24"),
                                        bedroom.targetBuilidIdx + 1, bedroom.number));
        row.SetProgress("progressor", static_cast<float>(bedroom.curLv),
                        static_cast<float>(bedroom.curMaxLv));
        FillLedgerRow(
            row, OneDecimal(bedroom.earn),
            DrawerOf(BuildingID::Dormitory, bedroom.targetBuilidIdx, bedroom.targetRoomIdx));
    });
}

void WagesPage::Describe(Fields<WagesPage>& fields) {
    // Takes over the binding of "items" from ListPage, without which this page's list would stay
    // unbound.
    fields.Inherit<ListPage>().Field("nobody", &WagesPage::_nobody);
}
MARROWFEN_COMPONENT(WagesPage);

void WagesPage::Refresh() {
    _items.Show(SubWorkerDomain::List(), [this](RowView row, const SubWorkerDomain& staff) {
        row.SetSprite("icon", fmt::format("Image/RoleSmallIcon/{}", ToInt(staff.id)));
        row.SetText("name", staff.name);
        row.SetText("time_bg/time", staff.workTime);
        row.SetProgress("progressor", static_cast<float>(staff.curCount),
                        static_cast<float>(staff.maxCount));
        // Writes the same two counts as the bar, so 2 of 5 reads "2/5".
        row.SetText("progressor/Text", fmt::format("{}/{}", staff.curCount, staff.maxCount));
        FillLedgerRow(row, Expense(staff.cost),
                      [] { EventManager::OnPopUI().BroadCastEvent(UIConst::Popup_ZhaoMu); });
    });
    // Asked after Show, so that it speaks of the list just laid out. Without staff the node for an
    // empty list appears, and it goes again once there is a row.
    _nobody->SetActive(_items.Items().empty());
}

}  // namespace marrowfen
