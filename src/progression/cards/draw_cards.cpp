/*
 * Lays an opened box's cards face down and lets the player turn them one by one or all at once.
 * Both ways go through Flip and OnFlipped and end in OnShowLvUp, which collects the chips, saves,
 * and sends the results on to the level-up sheets. A card's index is the same in _mGotCardsList
 * and among the content's children, so OnHide has to empty the content before OnShow fills it
 * again.
 */
#include "progression/cards/draw_cards.h"

#include <algorithm>

#include "core/constants/ui_const.h"
#include "core/events/event_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/scroll_view.h"
#include "progression/cards/card_draw.h"
#include "progression/cards/card_look.h"

namespace marrowfen {
namespace {

constexpr int kCardsWithoutScrolling = 9;
constexpr float kOpenAllSeconds = 1;
constexpr float kFlipSwell = 0.12F;

// The back is wiped away from below, behind a line of light, while the card swells a little.
void PoseFlip(Node& card, float share) {
    auto& back = card.At("Image_Back").Get<Image>();
    back.SetFill(1 - share);
    // Runs from half a height below the middle to half a height above: at share 0.25 the line is a
    // quarter below, and the back is still 0.75 full.
    card.At("Line").Get<Rect>().SetAnchoredPosition({0, (share - 0.5F) * back.GetRect().Size().y});
    card.At("Glow").Get<Image>().SetAlpha(share);
    // The sine is 0 at both ends, so the card peaks at 1.12 halfway and lands on scale 1.
    card.SetLocalScale(Vec3(1 + kFlipSwell * glm::sin(share * kPi)));
}

}  // namespace

void DrawCards::Describe(Fields<DrawCards>& fields) {
    fields.Field("mCardContent", &DrawCards::mCardContent).Field("card", &DrawCards::_card);
    fields.Field("mCloseBtn", &DrawCards::mCloseBtn).Field("mOpenBtn", &DrawCards::mOpenBtn);
    fields.Field("mEventMask", &DrawCards::mEventMask)
        .Field("maxViewHeight", &DrawCards::_maxViewHeight);
    fields.Action("OpenAll", &DrawCards::OpenAll).Action("OnHide", &DrawCards::OnHide);
}
MARROWFEN_COMPONENT(DrawCards);

void DrawCards::OnShow(std::vector<CardConfig> cards) {
    // The last showing may still be on its way out; it has to end before this one is laid out.
    GetNode().Get<Popup>().Hide(true);
    _mGotCardsList = std::move(cards);
    _turned = 0;
    _isOpeningAll = false;
    _isCredited = false;
    mOpenBtn->SetInteractable(true);
    // Closing waits for OnShowLvUp, where the cards are credited.
    mCloseBtn->SetInteractable(false);
    mEventMask->SetActive(false);
    for (const CardConfig& card : _mGotCardsList) {
        AddCard(card);
    }
    FitViewToCards();
}

void DrawCards::AddCard(const CardConfig& card) {
    // Counted before the new card joins, this is its index, given that the content started empty.
    const int i = mCardContent->Content().ChildCount();
    _card->Instantiate(&mCardContent->Content());
    const Node& node = CardAt(i);
    CardSystem::ShowCardFace(node, card);
    const Color sparks = Color::FromHex(CardSystem::ColorOf(CardSystem::ColorLiZiStrings, card));
    node.GetInChildren<ParticleSystem>().SetColor(sparks);
    node.At("Glow").Get<Image>().SetColor(sparks.WithAlpha(0));
    node.At("Button").Get<Button>().onClick.Set(*this, [this, i] { ShowOneCard(i); });
}

// A few cards lie in the middle of the screen, with room for their glow; many scroll.
void DrawCards::FitViewToCards() const {
    const bool scrolls = std::ssize(_mGotCardsList) > kCardsWithoutScrolling;
    const Vec2 content = mCardContent->Content().Get<Rect>().Size();
    mCardContent->GetRect().SetSize({content.x, std::min(content.y, _maxViewHeight)});
    mCardContent->GetRect().SetClips(scrolls);
    mCardContent->SetScrolls(scrolls);
    mCardContent->SetPosition(1);
}

Node& DrawCards::CardAt(int i) const {
    return mCardContent->Content().Child(i).At("CardItem");
}

bool DrawCards::IsFaceDown(int i) const {
    // Flip switches the button off as it starts, so a card in mid-turn no longer counts as face
    // down.
    return CardAt(i).At("Button").Get<Button>().IsInteractable();
}

void DrawCards::ShowOneCard(int i) {
    Log::Info("翻卡 {}", _mGotCardsList.at(i).id);
    mEventMask->SetActive(true);
    Flip(i);
}

void DrawCards::Flip(int i) {
    Node& card = CardAt(i);
    auto& button = card.At("Button").Get<Button>();
    button.SetInteractable(false);
    card.At("Line").SetActive(true);
    card.GetInChildren<ParticleSystem>().Restart();
    PoseFlip(card, 0);
    Tween::Over(_timer, [&card](float share) {
        PoseFlip(card, share);
    }).ThenCall([this, i] {
          OnFlipped(i);
      }).Play(button);
}

void DrawCards::OnFlipped(int i) {
    CardAt(i).At("Line").SetActive(false);
    CardAt(i).At("Image_Bg/Text_CardName").SetActive(true);
    mEventMask->SetActive(false);
    // Cards turned singly end the turn with the last one to land. When all are opened at once
    // ShowCards ends it instead, after its pause.
    if (++_turned == std::ssize(_mGotCardsList) && !_isOpeningAll) {
        OnShowLvUp();
    }
}

void DrawCards::OpenAll() {
    Log::Info("点击 一键开卡");
    // Further taps find the flag set and start no second routine.
    if (!std::exchange(_isOpeningAll, true)) {
        Start(ShowCards());
    }
}

Routine DrawCards::ShowCards() {
    for (int i = 0; i < std::ssize(_mGotCardsList); ++i) {
        if (IsFaceDown(i)) {
            Flip(i);
        }
    }
    // Longer than the half second of a flip, so the cards are seen before the sheets open.
    co_await Seconds(kOpenAllSeconds);
    OnShowLvUp();
}

void DrawCards::OnShowLvUp() {
    // A second CollectCards would credit the same cards again.
    if (std::exchange(_isCredited, true)) {
        return;
    }
    mCloseBtn->SetInteractable(true);
    mOpenBtn->SetInteractable(false);
    // Sparks are drawn over everything, so they must not outlast the cards' turn on the screen.
    for (ParticleSystem* sparks : mCardContent->Content().AllInChildren<ParticleSystem>()) {
        sparks->GetNode().SetActive(false);
    }
    const std::vector<CardItemStruct> results = CardSystem::CollectCards(_mGotCardsList);
    // The chips are in the save data by now, so they are stored before the sheets open.
    GameDataManager::instance().SaveGame();
    EventManager::OnShowCardItemUI().BroadCastEvent(UIConst::Popup_CardItemMessage, results);
}

void DrawCards::OnHide() {
    // A waiting ShowCards would otherwise go on to OnShowLvUp after its cards are gone.
    StopRoutines();
    for (Node* card : mCardContent->Content().Children()) {
        card->DestroyNow();
    }
}

}  // namespace marrowfen
