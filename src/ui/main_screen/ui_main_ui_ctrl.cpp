/*
 * Mirrors the state of the campus on the main screen and turns button presses into events.
 * Describe binds the buttons to actions, most of which only broadcast the name of a pop-up;
 * OnCreate finds the nodes and subscribes the handlers, and OnFirstFrame sends out the first
 * refresh. After that the handlers change single parts of the screen as events arrive, while
 * OnFrame follows the clock. Since the screen outlives a campus, OnResetUI recomputes what depends
 * on the current one.
 */
#include "ui/main_screen/ui_main_ui_ctrl.h"

#include <algorithm>

#include "core/constants/config.h"
#include "core/constants/ui_const.h"
#include "core/events/event_manager.h"
#include "core/global.h"
#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/widgets/canvas.h"
#include "progression/cards/free_box.h"
#include "progression/offers/ad_locations.h"
#include "progression/offers/ads_manager.h"
#include "progression/tasks/task_manager.h"
#include "services/analytics.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

// The task at which the player would be asked for a rating.
constexpr int kRatingTaskId = 10;

// Makes an action that asks for one pop-up. The controller argument goes unused and is there so
// that the result can be bound like a member. Only the pointer is captured, so the name must live
// as long as the action.
auto Opens(const char* popup) {
    return [popup](UIMainUICtrl*) { EventManager::OnPopUI().BroadCastEvent(popup); };
}

// Whether a need other than study is low across the registered students.
bool IsAnyNeedLow(const std::vector<StudentData>& students) {
    using Need = StudentPropertyName;
    // The highest sum the students could reach together, so that sum / most is their average
    // share. With a maximum of 100, two students at 30 and 50 would give 80 / 200 = 0.4. The
    // average counts, so one student in need may be hidden by the others.
    const auto most = static_cast<float>(students.size() * Config::STUDENT_PORPERTY_MAX);
    const auto isLow = [&](Need need) {
        float sum = 0;
        for (const StudentData& student : students) {
            sum += student.property.at(static_cast<size_t>(need));
        }
        return sum / most <= Config::BUFF_BAD_THRESHOLD;
    };
    // The empty list is answered first, since the share would otherwise be 0 / 0. One low need is
    // enough, and a share exactly at the threshold counts as low.
    return !students.empty() &&
           std::ranges::any_of(std::array{Need::Satiety, Need::Clean, Need::Mood, Need::Health},
                               isLow);
}

}  // namespace

void UIMainUICtrl::Describe(Fields<UIMainUICtrl>& fields) {
    using Main = UIMainUICtrl;
    using namespace UIConst;
    fields.Field("TimeText", &Main::TimeText).Field("WorkIcon", &Main::WorkIcon);
    fields.Field("CurStudentText", &Main::CurStudentText).Field("BiYeNumText", &Main::BiYeNumText);
    fields.Field("DoubleIncomeTime", &Main::DoubleIncomeTime);
    fields.Field("NightToDayImg", &Main::NightToDayImg).Field("DebugBtn", &Main::DebugBtn);

    fields.Action("ShowGuanLi", &Main::ShowGuanLi).Action("ShowAD", &Main::ShowAD);
    fields.Action("ShowZhaoMuWorker", Opens(Popup_ZhaoMu));
    fields.Action("ShowMap", Opens(Popup_Map));
    fields.Action("ShowSchedule", Opens(Popup_Schedule));
    fields.Action("ShowTask", Opens(Popup_Task));
    fields.Action("ShowCard", Opens(Popup_CardBag));
    fields.Action("ShowDoubleIncome", Opens(Popup_DoubleIncome));
    fields.Action("ShowOfflineProfit", Opens(Popup_OfflineProfit));
    fields.Action("ShowNightToDay", Opens(Popup_NightToDay));
    // This action only opens the debug panel; it raises no level by itself.
    fields.Action("UpAllLevel", Opens(Popup_DebugPanel));
    // The advert event goes out before the pop-up is requested.
    fields.Action("ShowSetting", [](Main* main) {
        EventManager::OnAdLoaded().BroadCastEvent(true);
        Opens(Popup_Setting)(main);
    });
}
MARROWFEN_COMPONENT(UIMainUICtrl);

void UIMainUICtrl::OnCreate() {
    UIViewCtrlBase::OnCreate();
    // Looked up by name because it is not among the described fields. This comes before Subscribe,
    // as the advert and menu handlers use it.
    adsBtnContent = &GetNode().At("Right");
    Subscribe();
    for (Node* icon : WorkIcon->Children()) {
        // An icon whose name is no ScheduleType is left out of the map and keeps the state it has
        // in the scene. The others start hidden, and OnFrame shows those that apply.
        if (const auto type = ParseEnum<ScheduleType>(icon->Name())) {
            _scheduleIconDic[*type] = icon;
            icon->SetActive(false);
        }
    }
    // Each advert button stays hidden until OnAdsArrive names its page.
    for (Node* button : adsBtnContent->Children()) {
        button->SetActive(false);
    }
    DebugBtn->SetActive(Global::IsDebug());
    if (Canvas* canvas = Canvas::Master()) {
        canvas->SetMatchWhenWider(1);
    }
}

void UIMainUICtrl::Subscribe() {
    using Main = UIMainUICtrl;
    // Ties each subscription to AutoRelease in one place, so a handler added through it can't be
    // left without its release.
    const auto follow = [this](auto& event, auto method) {
        AutoRelease(event.Subscribe(this, method));
    };
    follow(EventManager::OnStudentInfoChange(), &Main::OnStudentInfoChange);
    follow(EventManager::OnResetUI(), &Main::OnResetUI);
    follow(EventManager::OnShowBagUI(), &Main::OnShowBagUI);
    follow(EventManager::OnHideBagUI(), &Main::OnHideBagUI);
    follow(EventManager::OnAdsArrive(), &Main::OnAdsArrive);
    follow(EventManager::OnAdsClose(), &Main::OnAdsClose);
    follow(EventManager::OnNightToDay(), &Main::OnShowNightToDay);
    follow(EventManager::OnTaskRedPointShow(), &Main::OnTaskRedPointShow);
    follow(EventManager::OnShowBuildingRedPoint(), &Main::OnShowNewBuildingRedPoint);
    follow(EventManager::OnShowPropertyRedPoint(), &Main::OnShowPropertyRedPoint);
    follow(EventManager::OnCardRedPointShow(), &Main::OnCardRedPointShow);
    follow(EventManager::OnShowDoubleIncomeTime(), &Main::OnUpdateDoubleTime);
}

void UIMainUICtrl::OnFirstFrame() {
    // Runs before the broadcast, because TaskButton reads the open tasks as soon as it hears the
    // event.
    TaskManager::instance().FreshTasks();
    EventManager::OnRefreshTaskUI().BroadCastEvent();
    // Comes back to this class through its own subscription, which sets the first state of the
    // building red point.
    EventManager::OnShowBuildingRedPoint().BroadCastEvent();
}

void UIMainUICtrl::OnFrame() {
    const TimeManager& clock = TimeManager::GetInstance();
    const int hour = clock.GetCurrentHour();
    TimeText->SetText(fmt::format("{:02}:{:02}", hour, clock.GetCurrentMinute()));
    // The time is written every frame, but the icons are gone through only when the hour differs
    // from the last one seen. The initial -1 makes the first frame count as a change.
    if (std::exchange(_showHour, hour) != hour) {
        for (const auto& [type, icon] : _scheduleIconDic) {
            // The timetable is checked for the entry first, so IsBusinessSchedule is asked only
            // about types it holds; an icon without an entry is switched off.
            icon->SetActive(clock.BusinessTimeDic.contains(type) && clock.IsBusinessSchedule(type));
        }
    }
}

// Putting _showHour back to -1 makes the next OnFrame redo the icons even if both campuses stand
// at the same hour. The other figures are brought up to date at once by calling their handlers
// directly.
void UIMainUICtrl::OnResetUI() {
    // Another campus has another timetable, and other things to build.
    _showHour = -1;
    OnStudentInfoChange();
    OnShowNewBuildingRedPoint();
    OnShowPropertyRedPoint();
}

void UIMainUICtrl::OnStudentInfoChange() {
    const GameManager& campus = GameManager::GetInstance();
    CurStudentText->SetText(
        fmt::format("{}/{}", campus.GetRegRoleAmount(RoleID::XueSheng),
                    campus.GetItemPointAmount(ItemID::Chuang, RoleID::XueSheng)));
    BiYeNumText->SetText(std::to_string(GameDataManager::instance().GetMapData().graduationNum));
}

// Switches the containers and not the buttons inside, so an offer that arrives or closes while the
// bag is open still sets its own button, and the right set appears when the menus return.
void UIMainUICtrl::ShowMenus(bool shown) const {
    GetNode().At("RightTop").SetActive(shown);
    adsBtnContent->SetActive(shown);
}

void UIMainUICtrl::OnAdsArrive(AdsBehaviourTypeEnum kind) {
    const int page = AdsManager::GetAdsBtnIndex(kind);
    // GetAdsBtnIndex gives the position of the child, so the order of the buttons in the scene
    // must match it. Page 0 is reported as the schoolmaster's offer and any other page as the
    // car's.
    adsBtnContent->Child(page).SetActive(true);
    (page == 0 ? AdLocations::kSchoolmaster : AdLocations::kCar).SendButtonShow();
}

void UIMainUICtrl::OnAdsClose(AdsBehaviourTypeEnum kind) {
    adsBtnContent->Child(AdsManager::GetAdsBtnIndex(kind)).SetActive(false);
}

void UIMainUICtrl::OnShowNightToDay(bool isShow) {
    // Asked before the node is switched, so that only a change from hidden to shown is reported; a
    // repeated true sends nothing more.
    if (isShow && !NightToDayImg->IsActiveSelf()) {
        AdLocations::kNightSkip.SendButtonShow();
    }
    NightToDayImg->SetActive(isShow);
}

void UIMainUICtrl::OnUpdateDoubleTime(const std::string& text) {
    // An empty text is the signal to hide the line.
    DoubleIncomeTime->GetNode().SetActive(!text.empty());
    DoubleIncomeTime->SetText(text);
}

void UIMainUICtrl::OnTaskRedPointShow(bool isShow, int taskId) {
    GetNode().At("RightTop/Btns/Btn_Task/redPoint").SetActive(isShow);
    // A hide ends here, so its taskId is never looked up. For a show the id must be in the task
    // table, or the lookup below throws.
    if (!isShow) {
        return;
    }
    const std::string& description = GameConfigManager::instance().TaskConfig().at(taskId).des;
    SendAnalytics(Config::Event::velmora_game_task, {{"taskid", std::to_string(taskId)},
                                                     {"taskname", description},
                                                     {"taskresult", 1},
                                                     {"tasktype", "日常任务"},
                                                     {"taskdesc", description},
                                                     {"scene", ToInt(Global::curMapID())}});
    if (taskId == kRatingTaskId) {
        Log::Info("展示好评弹窗");
    }
}

void UIMainUICtrl::OnShowNewBuildingRedPoint() {
    GameDataManager& data = GameDataManager::instance();
    const float factor = CardSystem::GetCost(CardSystem::CardCostType::CreateBuilding);
    const auto isAffordable = [&](const BuildingData& building) {
        const auto& rows = GameConfigManager::instance().BuildingConfig();
        // Buildings already built don't count, and having exactly the price is enough. A cost of
        // 1000 with a factor of 0.8 lights the point from 800 on.
        return !building.IsBuilt() && rows.at(building.id).cost * factor <= data.GetMoney();
    };
    GetNode()
        .At("RightTop/Btns/Btn_Achieve/redPoint")
        .SetActive(std::ranges::any_of(data.GetMapData().buildings, isAffordable));
}

void UIMainUICtrl::OnShowPropertyRedPoint() {
    const std::vector<StudentData>& students = GameDataManager::instance().GetMapData().students;
    GetNode().At("RightBottom/UIButton (3)/redPoint").SetActive(IsAnyNeedLow(students));
}

void UIMainUICtrl::OnCardRedPointShow(const std::string& time) {
    const Node& button = GetNode().At("RightBottom/CardButton");
    // The text carries three cases. The ready marker lights the red point and blanks the time, an
    // empty text clears both, and anything else is a waiting time: "05:00" is shown followed by
    // the word for "free".
    const bool isReady = time == CardSystem::kFreeBoxReady;
    button.At("redPoint").SetActive(isReady);
    button.At("Time").Get<Text>().SetText(isReady || time.empty() ? "" : time + " 免费");
}

void UIMainUICtrl::ShowGuanLi(int page) {
    EventManager::OnShowGuanLiUI().BroadCastEvent(page);
}

void UIMainUICtrl::ShowAD(int page) {
    // Turns the page back into a kind of offer, the opposite way to GetAdsBtnIndex in the handlers
    // above.
    AdsManager::OpenOffer(AdsManager::GetAdsBehaviourTypeEnumByIndex(page));
}

}  // namespace marrowfen
