/*
 * Sells and gives out card boxes: for diamonds, for watched adverts, or free when the timer
 * allows. Each way of paying ends in Open, which draws the cards, records them as owed and plays
 * the animation whose event reveals them. While the animation's background is active, further
 * attempts to open a box are ignored. The buttons are refreshed on opening the page and again when
 * diamonds, advert counts or the free box's timer change.
 */
#include "progression/cards/card_box.h"

#include "core/constants/ui_const.h"
#include "core/events/event_manager.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/widgets/popup.h"
#include "progression/cards/ani_event_call_back.h"
#include "progression/cards/card_box_message.h"
#include "progression/cards/card_draw.h"
#include "progression/cards/card_look.h"
#include "progression/cards/free_box.h"
#include "progression/flying_reward.h"
#include "services/adverts/ad_manager.h"

namespace marrowfen {
namespace {

constexpr const char* kTomorrow = "明日可领";

const auto& Boxes() {
    return GameConfigManager::instance().CardBoxConfigDic();
}

bool IsFree(const CardBoxConfig& box) {
    return box.id == CardSystem::kFreeBoxId;
}

CardBoxData& Record(const CardBoxConfig& box) {
    // Each box needs a record in the save already, since at() throws for a missing id.
    return GameDataManager::instance().GetData().CardBoxSaveDic.at(box.id);
}

bool HasWatchedEnough(const CardBoxConfig& box) {
    // With a cost of 3 adverts, a count of 2 asks for one more and a count of 3 lets the box be
    // opened.
    return Record(box).curAdCount >= box.costAdCount;
}

void Enable(Button& button, bool enabled) {
    button.SetInteractable(enabled);
    CardSystem::SetGrey(button.GetNode(), !enabled);
}

}  // namespace

void CardBox::Describe(Fields<CardBox>& fields) {
    fields.Field("mParent", &CardBox::mParent).Field("mTimerText", &CardBox::mTimerText);
    fields.Field("mDiamondText", &CardBox::mDiamondText).Field("mAnimator", &CardBox::mAnimator);
    fields.Field("mAniBg", &CardBox::mAniBg);
    fields.Action("OnShow", &CardBox::OnShow).Action("Close", &CardBox::Close);
}
MARROWFEN_COMPONENT(CardBox);

void CardBox::OnCreate() {
    AutoRelease(EventManager::OnCardRedPointShow().Subscribe(this, &CardBox::OnCardRedPointShow));
    AutoRelease(EventManager::OnDiamondChanged().Subscribe(this, &CardBox::RefreshDiamonds));
    // The button handlers keep references to these configuration entries, so the entries must stay
    // in place for as long as the handlers can run.
    for (const auto& [id, box] : Boxes()) {
        SetUpSlot(box);
    }
}

void CardBox::SetUpSlot(const CardBoxConfig& box) {
    const auto show = [&](std::string_view path, std::string text) {
        Slot(box).At(path).Get<Text>().SetText(std::move(text));
    };
    show("Image_Bg/Text_BoxName", box.name);
    show("ImageBg/Text_TotalCount", fmt::format("X{}", box.totalCount));
    show("ImageBg1/Text_xiYouCount", fmt::format("X{}", box.xiYouCount));
    show("ImageBg1/Text_shiShiCount", fmt::format("X{}", box.shiShiCount));
    if (IsFree(box)) {
        AdButton(box).onClick.Set(*this, [this, &box] { TakeFree(box); });
    } else {
        CostButton(box).onClick.Set(*this, [this, &box] { Buy(box); });
        AdButton(box).onClick.Set(*this, [this, &box] { OnAdButton(box); });
    }
}

Node& CardBox::Slot(const CardBoxConfig& box) const {
    // The box's type is its position under the parent, so the slots must stand in that order.
    return mParent->Child(box.type);
}

Button& CardBox::CostButton(const CardBoxConfig& box) const {
    return Slot(box).At("CostButton").Get<Button>();
}

Button& CardBox::AdButton(const CardBoxConfig& box) const {
    return Slot(box).At("AdButton").Get<Button>();
}

void CardBox::OnShow() {
    // The advert service starts loading on first use, which must not be the tap that wants one.
    AdManager::GetInstance();
    RefreshDiamonds();
    for (const auto& [id, box] : Boxes()) {
        if (!IsFree(box)) {
            RefreshAdButton(box);
        }
    }
    // The free box has no advert count to refresh; it goes through the same handler as the later
    // notices.
    OnCardRedPointShow(CardSystem::FreeBoxCanGet(true));
}

void CardBox::RefreshDiamonds() {
    const int diamonds = GameDataManager::instance().GetDiamond();
    mDiamondText->SetText(std::to_string(diamonds));
    for (const auto& [id, box] : Boxes()) {
        if (!IsFree(box)) {
            // Having exactly the price is enough: 100 diamonds buy a box that costs 100.
            const bool affordable = diamonds >= box.costCount;
            Enable(CostButton(box), affordable);
            CostButton(box).SetLabel(CardSystem::Colored(affordable ? "#731400" : "#FFFFFF",
                                                         std::to_string(box.costCount)));
        }
    }
}

void CardBox::RefreshAdButton(const CardBoxConfig& box) const {
    // The first entry of time is the number of boxes to be had by advert. If it is 3, an index of
    // 2 leaves one more, and at 3 the button turns grey with the label for tomorrow.
    const bool anyLeft = Record(box).curTimerIndex < box.time.at(0);
    const bool wantsAdvert = anyLeft && !HasWatchedEnough(box);
    Button& button = AdButton(box);
    const Node& node = button.GetNode();
    node.At("Label").SetActive(!wantsAdvert);
    node.At("Image").SetActive(wantsAdvert);
    node.At("Label_AD").SetActive(wantsAdvert);
    node.At("Label_AD")
        .Get<Text>()
        .SetText(fmt::format("免费\n{}/{}", Record(box).curAdCount, box.costAdCount));
    button.SetLabel(anyLeft ? "领取" : kTomorrow);
    Enable(button, anyLeft);
}

void CardBox::OnCardRedPointShow(const std::string& freeBoxText) {
    const bool ready = freeBoxText == CardSystem::kFreeBoxReady;
    Button& button = AdButton(Boxes().at(CardSystem::kFreeBoxId));
    Enable(button, ready);
    button.GetNode().At("redPoint").SetActive(ready);
    button.SetLabel(ready ? "免费领取" : "");
    if (ready) {
        mTimerText->SetText("");
    } else {
        // An empty text means there is no time to count down to, so the notice for tomorrow stands
        // in. A text such as "05:00" reads "05:00后免费".
        mTimerText->SetText(freeBoxText.empty() ? kTomorrow : freeBoxText + "后免费");
    }
}

void CardBox::Buy(const CardBoxConfig& box) {
    // The order matters: CostDiamond takes the payment, so it must not run while another box is
    // opening.
    if (!IsOpening() && GameDataManager::instance().CostDiamond(box.costCount)) {
        Open(box);
    }
}

void CardBox::OnAdButton(const CardBoxConfig& box) {
    if (IsOpening()) {
        return;
    }
    // One button serves two steps. Until enough adverts are watched a tap starts another; after
    // that a tap opens the box. The limit on boxes is not tested here but kept by RefreshAdButton,
    // which disables the button.
    if (!HasWatchedEnough(box)) {
        WatchAdvert(box);
        return;
    }
    CardBoxData& record = Record(box);
    // Subtracting the cost, rather than setting 0, keeps any adverts watched beyond it.
    record.curAdCount -= box.costAdCount;
    ++record.curTimerIndex;
    Log::Debug("----------------22222222-----------{}", record.curTimerIndex);
    Open(box);
    // Saving follows Open, so by then the adverts are spent and the cards are already owed.
    GameDataManager::instance().SaveGame();
    RefreshAdButton(box);
}

void CardBox::WatchAdvert(const CardBoxConfig& box) {
    auto& offer = Slot(box).Get<CardBoxMessage>();
    // The advert types for boxes must follow Box1 in the order of the box types: a box of type 2
    // uses the value two above Box1.
    offer.adType = static_cast<AdType>(ToInt(AdType::Box1) + box.type);
    // Both outcomes refresh the button, which undoes the disabling below. Only a completed advert
    // raises the count, and that is saved at once.
    offer.error = [this, &box] { RefreshAdButton(box); };
    offer.action = [this, &box] {
        ++Record(box).curAdCount;
        RefreshAdButton(box);
        GameDataManager::instance().SaveGame();
    };
    // With no advert to show there is no outcome either, and nothing would bring the button back.
    if (offer.ShowAdvert()) {
        AdButton(box).SetInteractable(false);
    }
}

void CardBox::TakeFree(const CardBoxConfig& box) {
    Log::Info("点击领取");
    // As in Buy, the opening test comes first, so that the free box is not used up during another
    // box's animation.
    if (!IsOpening() && CardSystem::TakeFreeBox()) {
        Open(box);
    }
}

bool CardBox::IsOpening() const {
    // The background doubles as the flag. Open sets it and the clip's event clears it, so a clip
    // that never calls AniEvent would leave every box blocked.
    return mAniBg->IsActiveSelf();
}

// The cards are drawn before the animation, so that they are owed from the moment of payment.
void CardBox::Open(const CardBoxConfig& box) {
    const CardSystem::CardList cards = CardSystem::DrawCards(box);
    CardSystem::OweCards(cards);
    // Set before the clip starts, so that its event finds this box's cards and not the last one's.
    // The list is copied because the local is gone by then.
    mAnimator->GetNode().Get<AniEventCallBack>().action = [this, cards] {
        PlayRewardSound(GetNode());
        EventManager::OnShowDrawCardsUI().BroadCastEvent(UIConst::Popup_DrawCards, cards);
        mAniBg->SetActive(false);
    };
    mAniBg->SetActive(true);
    // Each box id needs a clip of its own: id 2 plays "CardBoxAni_2".
    mAnimator->Play(fmt::format("CardBoxAni_{}", box.id));
    mAnimator->Pose();
}

void CardBox::Close() const {
    // Closing the boxes leads back to the collection.
    EventManager::OnPopUI().BroadCastEvent(UIConst::Popup_CardBag);
    GetNode().Get<Popup>().Hide();
}

}  // namespace marrowfen
