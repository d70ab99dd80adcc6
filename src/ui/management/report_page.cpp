/*
 * Writes the hourly figures of the campus into the report's text nodes. Refresh takes them from
 * the clock, the save and the campus at the moment of the call and stores none, so it has to be
 * called again for the texts to follow the game.
 */
#include "ui/management/report_page.h"

#include <cmath>

#include "core/number_text.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/content/fields.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

std::string PerHour(double money) {
    return OneDecimal(money) + TextManager::GetString("text_25");
}

// Facilities are paid by the use, so this is an estimate: each student uses each once a day.
double FacilitiesPerHour(double earnings, size_t students) {
    // The share of one student is rounded to a tenth before it is multiplied. Earnings of 100 give
    // 100 / 24 = 4.17, so 4.2, and ten students make 42.0.
    const double each = std::nearbyint(earnings / Timeline::kHoursInDay * 10) / 10;
    return each * static_cast<double>(students);
}

}  // namespace

MARROWFEN_COMPONENT(ReportPage);

void ReportPage::Refresh() {
    GameDataManager& data = GameDataManager::instance();
    const GameManager& campus = GameManager::GetInstance();
    const TimeManager& clock = TimeManager::GetInstance();
    const TimeManager::Earnings earnings = clock.GetSumEarn();
    const RowView report(GetNode().At("tongji_bg"));

    report.SetText("detail_text_group/detail_1/money/Text",
                   PerHour(FacilitiesPerHour(earnings.sheshi, data.GetMapData().students.size())));
    report.SetText("detail_text_group/detail_2/money/Text", PerHour(earnings.sushe));
    report.SetText("detail_text_group/detail_3/money/Text", PerHour(earnings.fund));
    report.SetText("baodao_group/baodao_text_group/Text",
                   fmt::format("{}/{}", campus.GetRegRoleAmount(RoleID::XueSheng),
                               campus.GetItemPointAmount(ItemID::Chuang, RoleID::XueSheng)));
    report.SetText("chengben/cost_text_group/Text", Expense(data.GetSumCost()));

    // A profit (zheng) or a loss (fu).
    const float net = clock.GetNetEarn();
    // A net of exactly 0 counts as a profit. Both texts are set, but only one group shows; the
    // loss is negated, so that -12 reaches Expense as 12.
    report.SetShown("zhengshouyi", net >= 0);
    report.SetShown("fushouyi", net < 0);
    report.SetText("zhengshouyi/money/Text", OneDecimal(net));
    report.SetText("fushouyi/money/Text", Expense(-net));
}

}  // namespace marrowfen
