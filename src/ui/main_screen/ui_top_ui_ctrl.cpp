/*
 * Rolls the figures of the top bar towards their current values and paints the stars. The change
 * handlers only set the target of a Counter, and OnFrame moves the shown number towards it and
 * writes the text. OnResetUI sets all targets and then jumps to them, so a new campus starts with
 * its own figures. The stars have no counter and change at once.
 */
#include "ui/main_screen/ui_top_ui_ctrl.h"

#include <cmath>

#include "core/events/event_manager.h"
#include "core/global.h"
#include "core/number_text.h"
#include "data/game_data_manager.h"
#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

constexpr std::string_view kEarnedStar = "#FFBE24";
constexpr std::string_view kEmptyStar = "#ffffff";

float Nearest(float value) {
    // Under the default rounding mode a half goes to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4.
    return std::nearbyint(value);
}

float TowardsZero(float value) {
    return std::trunc(value);
}

}  // namespace

void UITopUICtrl::Counter::Jump(Text& text) {
    shown = target;
    // Forgets the start, so that the next change gets a full second of its own.
    since.reset();
    text.SetText(OneDecimal(shown));
}

void UITopUICtrl::Counter::Roll(Text& text, float (*toWhole)(float)) {
    if (shown == target) {
        return;
    }
    // Set on the first frame of a change and then kept, so a target that moves midway is still
    // reached within the same second.
    since = since.value_or(Time::Now());
    const auto seconds = static_cast<float>(Time::Now() - *since);
    // The step starts from the number now shown, not from where the roll began, so it speeds up.
    // From 0 to 100, a frame at 0.1 s shows 10, and one at 0.2 s adds 0.2 of the remaining 90 and
    // shows 28.
    shown = toWhole(Lerp(shown, target, seconds));
    // Whole numbers alone would never reach a target that has a fraction.
    if (shown == target || seconds >= 1) {
        Jump(text);
    } else {
        text.SetText(OneDecimal(shown));
    }
}

void UITopUICtrl::Describe(Fields<UITopUICtrl>& fields) {
    using Top = UITopUICtrl;
    fields.Field("MoneyText", &Top::MoneyText).Field("EarnText", &Top::EarnText);
    fields.Field("DiamondText", &Top::DiamondText);
    fields.Field("StarProgress", &Top::StarProgress).Field("StarList", &Top::StarList);
}
MARROWFEN_COMPONENT(UITopUICtrl);

void UITopUICtrl::OnCreate() {
    using Top = UITopUICtrl;
    UIViewCtrlBase::OnCreate();
    AutoRelease(EventManager::OnMoneyChanged().Subscribe(this, &Top::OnMoneyChanged));
    AutoRelease(EventManager::OnDiamondChanged().Subscribe(this, &Top::OnDiamondChanged));
    AutoRelease(EventManager::OnEarnChanged().Subscribe(this, &Top::OnEarnChanged));
    AutoRelease(EventManager::OnMapStarChange().Subscribe(this, &Top::OnMapStarChange));
    AutoRelease(EventManager::OnResetUI().Subscribe(this, &Top::OnResetUI));
}

void UITopUICtrl::OnFrame() {
    _money.Roll(*MoneyText, Nearest);
    _earn.Roll(*EarnText, Nearest);
    _diamond.Roll(*DiamondText, TowardsZero);
}

void UITopUICtrl::OnResetUI() {
    // The targets must be set before the jumps, which copy them into the shown numbers.
    OnMoneyChanged();
    OnEarnChanged();
    OnDiamondChanged();
    _money.Jump(*MoneyText);
    _earn.Jump(*EarnText);
    _diamond.Jump(*DiamondText);
    OnMapStarChange();
}

void UITopUICtrl::OnMoneyChanged() {
    _money.target = Nearest(GameDataManager::instance().GetMoney());
    // What can be afforded depends on the money, so the building red point is worked out again.
    EventManager::OnShowBuildingRedPoint().BroadCastEvent();
}

void UITopUICtrl::OnDiamondChanged() {
    _diamond.target = static_cast<float>(GameDataManager::instance().GetDiamond());
}

void UITopUICtrl::OnEarnChanged() {
    // Not rounded here, unlike the money, so the final figure can keep a decimal.
    _earn.target = TimeManager::GetInstance().GetNetEarn();
}

void UITopUICtrl::OnMapStarChange() {
    const float stars = GameDataManager::instance().GetStarByMap(Global::curMapID());
    const float whole = std::floor(stars);
    // With 2.5 stars the bar stands at 50, the first two stars are coloured as earned and the rest
    // stay white.
    StarProgress->SetValue((stars - whole) * 100);
    for (size_t i = 0; i < StarList.size(); ++i) {
        StarList[i]->SetColor(
            Color::FromHex(static_cast<float>(i) < whole ? kEarnedStar : kEmptyStar));
    }
}

}  // namespace marrowfen
