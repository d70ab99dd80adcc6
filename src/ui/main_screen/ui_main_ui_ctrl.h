// The main screen: the clock, the counts, the red points, the offers and the buttons that open
// pop-ups. It is part of the master canvas, and so serves one campus after another. Its task
// button, earning bars and left badges are components of their own.
#pragma once

#include <map>
#include <string>

#include "core/constants/ids.h"
#include "core/constants/kinds.h"
#include "engine/widgets/text.h"
#include "presentation/panel_bases.h"

namespace marrowfen {

class UIMainUICtrl final : public UIViewCtrlBase {
public:
    using LeftUIName = marrowfen::LeftUIName;

    static void Describe(Fields<UIMainUICtrl>& fields);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void Subscribe();

    void OnResetUI();
    void OnStudentInfoChange();
    void OnShowBagUI(BuildingID, int, int, int) { ShowMenus(false); }
    void OnHideBagUI() { ShowMenus(true); }
    void ShowMenus(bool shown) const;

    void OnAdsArrive(AdsBehaviourTypeEnum kind);
    void OnAdsClose(AdsBehaviourTypeEnum kind);
    void OnShowNightToDay(bool isShow);
    void OnUpdateDoubleTime(const std::string& text);

    void OnTaskRedPointShow(bool isShow, int taskId);
    void OnShowNewBuildingRedPoint();
    void OnShowPropertyRedPoint();
    void OnCardRedPointShow(const std::string& time);

    void ShowGuanLi(int page);
    void ShowAD(int page);

    Ref<Text> TimeText;
    // Holds an icon named after each entry of the timetable.
    Ref<Node> WorkIcon;
    Ref<Text> CurStudentText;
    // Graduates.
    Ref<Text> BiYeNumText;
    Ref<Text> DoubleIncomeTime;
    Ref<Node> NightToDayImg;
    Ref<Node> DebugBtn;

    // Its children are the advert buttons, by page.
    Ref<Node> adsBtnContent;
    std::map<ScheduleType, Ref<Node>> _scheduleIconDic;
    int _showHour = -1;
};

}  // namespace marrowfen
