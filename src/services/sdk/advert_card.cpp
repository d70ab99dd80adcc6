/*
 * Runs one showing of the advert. Play must come before the first frame, because OnFirstFrame
 * already calls one of the callbacks it stores. Each frame then adds the time passed, redraws the
 * countdown, completes the advert once at kSeconds and applies the ending chosen in HouseSdk.
 * Skip, Close and the error ending all pass through Leave, which lets only the first of them
 * report.
 */
#include "services/sdk/advert_card.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/text.h"
#include "services/sdk/house_sdk.h"

namespace marrowfen {
namespace {

// When an advert that ends by itself is skipped or breaks.
constexpr float kBreakOffSeconds = 1;

}  // namespace

void AdvertCard::Describe(Fields<AdvertCard>& fields) {
    fields.Field("posters", &AdvertCard::_posters)
        .Field("countdown", &AdvertCard::_countdown)
        .Field("bar", &AdvertCard::_bar)
        .Field("playing", &AdvertCard::_playing)
        .Field("finished", &AdvertCard::_finished);
    fields.Action("Skip", &AdvertCard::Skip).Action("Close", &AdvertCard::Close);
}
MARROWFEN_COMPONENT(AdvertCard);

void AdvertCard::Play(int number, AdSlot slot, RewardVideoCallbacks callbacks) {
    _slot = std::move(slot);
    _callbacks = std::move(callbacks);
    // With 3 posters, number 7 shows the one at index 1. There must be at least one, and the
    // others are not switched off here.
    _posters.at(static_cast<size_t>(number) % _posters.size())->SetActive(true);
    ShowCountdown();
}

void AdvertCard::OnFirstFrame() {
    _callbacks.onShow();
}

void AdvertCard::OnFrame() {
    _elapsed += Time::RealDelta();
    ShowCountdown();
    if (!_isComplete && _elapsed >= kSeconds) {
        Complete();
    }
    // Comes after Complete, so the Reward ending closes the card in the very frame that completes
    // it.
    EndByItself();
}

void AdvertCard::ShowCountdown() {
    // Rounded up, so 4.2 seconds left show as 5.
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(kSeconds - _elapsed))));
    _bar->SetValueAtOnce(Clamp01(_elapsed / kSeconds));
}

void AdvertCard::EndByItself() {
    const AdvertEnding ending = HouseSdk::Ending();
    if (ending == AdvertEnding::Reward && _isComplete) {
        Close();
    } else if (ending == AdvertEnding::Skip && _elapsed >= kBreakOffSeconds) {
        Skip();
    } else if (ending == AdvertEnding::Error && _elapsed >= kBreakOffSeconds && Leave()) {
        // This ending calls neither onSkip nor onClose.
        _callbacks.onVideoError();
    }
}

void AdvertCard::Complete() {
    _isComplete = true;
    _playing->SetActive(false);
    _finished->SetActive(true);
    _callbacks.onVideoComplete();
    _callbacks.onRewardVerify(true, _slot.rewardAmount, _slot.rewardName);
}

void AdvertCard::Skip() {
    if (Leave()) {
        _callbacks.onSkip();
        _callbacks.onClose();
    }
}

void AdvertCard::Close() {
    if (Leave()) {
        _callbacks.onClose();
    }
}

// False when the card is already on its way out.
bool AdvertCard::Leave() {
    // The enabled flag marks a card still showing, so it is read before it is cleared.
    const bool wasShowing = IsEnabled();
    SetEnabled(false);
    GetNode().Destroy();
    return wasShowing;
}

}  // namespace marrowfen
