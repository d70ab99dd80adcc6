// The controller of the pop-up "ZhaoMuYuanGong" (hire staff): a row for each kind of staff that the
// player recruits, under the totals of staff (yuanGong) and wages (zhiChu). It lasts for the run.
#pragma once

#include <string>

#include "core/events/ui_f_event_auto_release.h"
#include "engine/widgets/popup.h"
#include "presentation/row_list.h"

namespace marrowfen {

class ZhaoMuYuanGong final : public UIFEventAutoRelease {
public:
    static void Describe(Fields<ZhaoMuYuanGong>& fields);

    // Refreshes every row, and then the totals.
    void UpdateUI();

private:
    void OnCreate() override;
    void OnShow();
    void OnMoneyChanged();
    void Close() const { _popup->Hide(); }

    std::string yuanGongStr;
    std::string zhiChuStr;
    Ref<Text> yuanGongText;
    Ref<Text> zhiChuText;
    Ref<Text> SumWorkersText;
    Ref<Text> SumCostText;
    RowList _items;
    Ref<Popup> _popup;
};

}  // namespace marrowfen
