/*
 * Lists the roles marked for recruiting and keeps their totals. Opening gathers the roles, binds a
 * row to each through Init, and then sums the rows in UpdateUI. The same UpdateUI runs after a
 * row's button and, while the pop-up is open, whenever the money changes.
 */
#include "ui/hiring/zhao_mu_yuan_gong.h"

#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "engine/content/fields.h"
#include "ui/hiring/zhao_mu_item.h"

namespace marrowfen {

void ZhaoMuYuanGong::Describe(Fields<ZhaoMuYuanGong>& fields) {
    using Hiring = ZhaoMuYuanGong;
    fields.Field("yuanGongStr", &Hiring::yuanGongStr).Field("yuanGongText", &Hiring::yuanGongText);
    fields.Field("zhiChuStr", &Hiring::zhiChuStr).Field("zhiChuText", &Hiring::zhiChuText);
    fields.Field("SumWorkersText", &Hiring::SumWorkersText);
    fields.Field("SumCostText", &Hiring::SumCostText).Field("items", &Hiring::_items);
    fields.Action("OnShow", &Hiring::OnShow).Action("Close", &Hiring::Close);
}
MARROWFEN_COMPONENT(ZhaoMuYuanGong);

void ZhaoMuYuanGong::OnCreate() {
    // Taken before the subscription, as the handler reads it.
    _popup = &GetNode().Get<Popup>();
    AutoRelease(EventManager::OnMoneyChanged().Subscribe(this, &ZhaoMuYuanGong::OnMoneyChanged));
    yuanGongText->SetText(TextManager::GetString(yuanGongStr));
    zhiChuText->SetText(TextManager::GetString(zhiChuStr));
}

void ZhaoMuYuanGong::OnShow() {
    std::vector<const RoleConfig*> recruited;
    // Iterates by reference because each row keeps the pointer after this call; a pointer to a
    // loop copy would dangle.
    for (const auto& [id, role] : GameConfigManager::instance().RoleConfig()) {
        if (role.isNeedZhaoMu) {
            recruited.push_back(&role);
        }
    }
    _items.Show(recruited, [this](RowView row, const RoleConfig* role) {
        row.GetNode().Get<ZhaoMuItem>().Init(*role, *this);
    });
    UpdateUI();
}

// An hour that cannot pay its wages dismisses someone, so the totals follow too.
void ZhaoMuYuanGong::OnMoneyChanged() {
    // A closed pop-up can skip this, as OnShow refreshes everything at the next opening.
    if (_popup->IsOpen()) {
        UpdateUI();
    }
}

void ZhaoMuYuanGong::UpdateUI() {
    int hired = 0;
    int places = 0;
    float wages = 0;
    for (const Ref<Node>& node : _items.Items()) {
        auto& row = node->Get<ZhaoMuItem>();
        // The row must refresh before its numbers are read. Rows at 2 of 3 and 1 of 4 give "3 /
        // 7".
        row.UpdateUI();
        hired += row.CurWorker;
        places += row.SumWorker;
        wages += row.SumCost;
    }
    SumWorkersText->SetText(fmt::format("{} / {}", hired, places));
    SumCostText->SetText(fmt::format("<color=#F62E2E>{}</color> / H", OneDecimal(wages)));
}

}  // namespace marrowfen
