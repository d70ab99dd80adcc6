/*
 * Shows each money change as a bar that slides down into a stack, waits and leaves to the left.
 * OnShowEarnUI takes a bar from the pool or makes one, and a chain of tweens ends in Dismiss,
 * which closes the gap and returns the bar. earnList holds the bars in the stack and earnPool the
 * idle ones.
 */
#include "ui/main_screen/earn_bars.h"

#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "data/config/text_manager.h"
#include "engine/content/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_tweens.h"
#include "presentation/audio_manager.h"

namespace marrowfen {
namespace {

constexpr std::string_view EarnBg_Earn = "#29B921";
constexpr std::string_view EarnBg_Cost = "#F52B35";
constexpr float kPitch = 45;
constexpr float kExitX = -400;
constexpr float kSlideSeconds = 0.5F;
constexpr float kStaggerSeconds = 0.1F;
constexpr float kStaySeconds = 2;

}  // namespace

void EarnBars::Describe(Fields<EarnBars>& fields) {
    fields.Field("EarnPrefab", &EarnBars::EarnPrefab);
}
MARROWFEN_COMPONENT(EarnBars);

void EarnBars::OnCreate() {
    AutoRelease(EventManager::OnShowEarnUI().Subscribe(this, &EarnBars::OnShowEarnUI));
}

EarnBars::EarnBarInfo& EarnBars::TakeBar() {
    if (earnPool.empty()) {
        return _bars.emplace_back(EarnBarInfo{&EarnPrefab->Instantiate(&GetNode()).Get<Rect>()});
    }
    EarnBarInfo& info = *earnPool.front();
    earnPool.pop_front();
    return info;
}

void EarnBars::OnShowEarnUI(float num, const std::string& des) {
    EarnBarInfo& info = TakeBar();
    // Read before the bar is added, so it counts those above: a third bar has place 2, rests at
    // -90 and starts 0.2 seconds late.
    const auto place = static_cast<float>(earnList.size());
    earnList.push_back(&info);
    info.isMoved = false;
    info.restingY = -kPitch * place;

    Node& node = info.bar->GetNode();
    // A zero amount counts as a cost here: no plus sign and no sound.
    const bool isIncome = num > 0;
    node.At("earnnum").Get<Text>().SetText((isIncome ? "+" : "") + OneDecimal(num));
    node.At("des").Get<Text>().SetText(TextManager::GetString(des));
    node.Get<Image>().SetColor(Color::FromHex(isIncome ? EarnBg_Earn : EarnBg_Cost));

    const float startY = info.restingY - GetNode().Get<Rect>().Size().y;
    // Reads restingY at every step, so a bar whose place changes during its slide still ends at
    // the right height.
    const auto slide = [&info, startY](float share) {
        info.bar->SetAnchoredPosition({0, glm::mix(startY, info.restingY, share)});
    };
    slide(0);
    Tween::Over(kSlideSeconds, slide)
        .Delayed(kStaggerSeconds * place)
        .ThenCall([&info] { info.isMoved = true; })
        .ThenWait(kStaySeconds)
        .ThenCall([this, &info] { Dismiss(info); })
        .Play(*this);
    if (isIncome) {
        AudioManager::GetInstance().PlaySound(SoundName::ShouYiHao, node, false, false);
    }
}

void EarnBars::Dismiss(EarnBarInfo& info) {
    std::erase(earnList, &info);
    for (size_t i = 0; i < earnList.size(); ++i) {
        EarnBarInfo& other = *earnList[i];
        other.restingY = -kPitch * static_cast<float>(i);
        // A bar still sliding in needs only the new restingY; a second tween would compete for its
        // position.
        if (other.isMoved) {
            other.tweenPosY.Stop();
            other.tweenPosY = SlideY(*other.bar, other.restingY, kSlideSeconds).Play(*this);
        }
    }
    // The bar joins the pool only after its exit, so it can't be reused while leaving. Its
    // vertical tween is stopped first, or it could move the bar in its next use.
    SlideX(*info.bar, kExitX, kSlideSeconds)
        .Eased(Ease::InSine)
        .ThenCall([this, &info] {
            info.tweenPosY.Stop();
            earnPool.push_back(&info);
        })
        .Play(*this);
}

}  // namespace marrowfen
