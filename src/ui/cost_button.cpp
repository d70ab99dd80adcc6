/*
 * Restyles a button and swaps its tap action in one go, so that colour and behaviour stay in step.
 */
#include "ui/cost_button.h"

#include "engine/widgets/button.h"
#include "progression/offers/ads_manager.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

ColorSet CostColors(std::string_view resting, std::string_view pressed) {
    const Color color = Color::FromHex(resting);
    return {color, Color::FromHex(pressed), color, Color::FromHex("545454")};
}

}  // namespace

void EnableBtn(Button& button, std::function<void()> action) {
    button.SetColors(CostColors("00C763", "019048"));
    // Cleared even when there is no action, or the grey style's advert offer would still answer a
    // tap on a green button.
    button.onClick.Clear();
    if (action) {
        button.onClick.Add(button, std::move(action));
    }
}

void DisableBtn(Button& button, std::function<void()> hideAction) {
    button.SetColors(CostColors("86929F", "707A84"));
    button.onClick.Set(button, [hide = std::move(hideAction)] {
        // Read at the tap, not when the button was styled, so a cool-down that ends meanwhile
        // needs no restyling.
        if (TimeManager::GetInstance().LackMoneyTimer != 0) {
            return;
        }
        if (hide) {
            hide();
        }
        AdsManager::OpenOffer(AdsBehaviourTypeEnum::LackMoney);
    });
}

}  // namespace marrowfen
