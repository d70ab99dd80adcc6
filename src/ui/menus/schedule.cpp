/*
 * Shows the day's periods in order of time and, while the pop-up is open, the one under way with
 * its progress. ResetUI rebuilds the period list from the config, at creation and on the reset
 * event. OnShow starts a routine that calls ShowNow twice a second and ends by itself once the
 * pop-up is hidden. ShowNow searches the list that ResetUI filled, so the list must exist before
 * the first showing.
 */
#include "ui/menus/schedule.h"

#include <algorithm>
#include <array>

#include "core/events/event_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "engine/content/fields.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

constexpr float kUpdateSeconds = 0.5F;
constexpr int kMinutesInHour = 60;
// These fill the day between them; the shops and services only run beside them.
constexpr std::array kMainActivities{ScheduleType::XiShu, ScheduleType::ShuiJiao,
                                     ScheduleType::ChiFan, ScheduleType::ShangKe,
                                     ScheduleType::ZiYouHuoDong};

void FillRow(RowView row, const Schedule::ItemDomain& period) {
    row.SetSprite("Image", fmt::format("Image/ScheduleIcon/{}", ToInt(period.id)));
    row.SetText("middle/Text", period.name);
    row.SetText("middle/des", period.des);
    row.SetText("time_bg/Text", fmt::format("{:02}:00 - {:02}:00", period.timeline.startTime,
                                            period.timeline.endTime));
}

// Shops and services overlap the main activities, so without the first test one of them could be
// taken for the current period.
bool IsUnderWay(const Schedule::ItemDomain& period) {
    return std::ranges::count(kMainActivities, period.id) > 0 &&
           TimeManager::GetInstance().IsBusiness(period.timeline);
}

}  // namespace

void Schedule::Describe(Fields<Schedule>& fields) {
    fields.Field("TitleText", &Schedule::TitleText).Field("TimeText", &Schedule::TimeText);
    fields.Field("timeBar", &Schedule::_timeBar).Field("ScrollView", &Schedule::ScrollView);
    fields.Field("CurTargetScheduleItem", &Schedule::CurTargetScheduleItem);
    fields.Field("items", &Schedule::_items);
    fields.Action("OnShow", &Schedule::OnShow).Action("Close", &Schedule::Close);
}
MARROWFEN_COMPONENT(Schedule);

void Schedule::OnCreate() {
    _popup = &GetNode().Get<Popup>();
    AutoRelease(EventManager::OnResetUI().Subscribe(this, &Schedule::ResetUI));
    ResetUI();
}

void Schedule::ResetUI() {
    _domains.clear();
    for (const auto& [id, activity] : GameConfigManager::instance().ActivitySchedule()) {
        // An activity with several business periods gives a row for each, so the same id can occur
        // more than once in the list.
        for (const std::string& hours : activity.businessTime) {
            _domains.push_back({id, activity.name, activity.des, Timeline::Parse(hours)});
        }
    }
    std::ranges::stable_sort(_domains, {}, [](const ItemDomain& period) {
        return std::pair(period.timeline.startTime, period.timeline.endTime);
    });
    _items.Show(_domains, FillRow);
}

void Schedule::OnShow() {
    ScrollView->SetPosition(1);
    // The routine notices a hidden pop-up only after its wait. If the pop-up reopens within that
    // half second, the old routine would go on beside the new one unless it were stopped here.
    _updates.Stop();
    _updates = Start(updateUI());
}

Routine Schedule::updateUI() {
    while (!_popup->IsHidden()) {
        // Shown before the wait, so the texts are right as soon as the pop-up opens.
        ShowNow();
        co_await Seconds(kUpdateSeconds);
    }
}

void Schedule::ShowNow() {
    const auto current = std::ranges::find_if(_domains, IsUnderWay);
    // With no main activity under way, the texts and the bar keep what they last showed.
    if (current == _domains.end()) {
        return;
    }
    const int hour = TimeManager::GetInstance().GetCurrentHour();
    const int minute = TimeManager::GetInstance().GetCurrentMinute();
    TimeText->SetText(fmt::format("{:02}:{:02}", hour, minute));
    ShowProgress(current->timeline, hour, minute);

    // Every time: lunch is the same activity as breakfast, but has other hours.
    TitleText->SetText(TextManager::GetString(current->name));
    const RowView bar(_timeBar->GetNode());
    bar.SetText("Activity/Text", current->name);
    bar.SetSprite("Activity/Image", fmt::format("Image/CurScheduleIcon/{}", ToInt(current->id)));
    FillRow(RowView(*CurTargetScheduleItem), *current);
}

// Allows for periods that run past midnight. From 22 to 6 the difference is -16, which becomes 8
// hours or 480 minutes; at 1:30 the hours gone are (1 - 22 + 24) % 24 = 3, so the bar stands at
// 210. Equal start and end count as a whole day.
void Schedule::ShowProgress(Timeline period, int hour, int minute) const {
    constexpr int kDay = Timeline::kHoursInDay;
    const int hours = period.endTime - period.startTime;
    const int hoursGone = (hour - period.startTime + kDay) % kDay;
    _timeBar->SetMax(static_cast<float>((hours > 0 ? hours : hours + kDay) * kMinutesInHour));
    _timeBar->SetValueAtOnce(static_cast<float>(hoursGone * kMinutesInHour + minute));
}

}  // namespace marrowfen
