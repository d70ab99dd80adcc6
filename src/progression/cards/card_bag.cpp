/*
 * Shows the card collection one rarity at a time and leads on to the boxes. OnShow marks the
 * collection as open and selects the first tab; OnTab restyles a tab and, when it is on, rebuilds
 * the cards from the configuration. A tap on a card sends out its details for another pop-up. The
 * red point follows the free box's notices and is also set on opening.
 */
#include "progression/cards/card_bag.h"

#include "core/constants/ui_const.h"
#include "core/events/event_manager.h"
#include "data/card_factors.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "progression/cards/card_draw.h"
#include "progression/cards/card_look.h"
#include "progression/cards/free_box.h"

namespace marrowfen {
namespace {

struct TabLook {
    Vec2 size;
    const char* color;
    const char* wordColor;
    float fontSize;
};
const TabLook kTabOn{{190, 80}, "#ffffff", "#403c72", 36};
const TabLook kTabOff{{190, 68}, "#524aae", "#c4bfff", 30};

}  // namespace

void CardBag::Describe(Fields<CardBag>& fields) {
    fields.Field("mToggleGroup", &CardBag::mToggleGroup)
        .Field("mCardContent", &CardBag::mCardContent);
    fields.Field("mTestBtnParent", &CardBag::mTestBtnParent)
        .Field("mGetCardBtn", &CardBag::mGetCardBtn);
    fields.Action("OnShow", &CardBag::OnShow).Action("OnTab", &CardBag::OnTab);
    fields.Action("GoToBoxes", &CardBag::GoToBoxes).Action("Close", &CardBag::Close);
    fields.Action("LogFactor", &CardBag::LogFactor);
}
MARROWFEN_COMPONENT(CardBag);

void CardBag::OnCreate() {
    AutoRelease(EventManager::OnCardRedPointShow().Subscribe(this, &CardBag::OnCardRedPointShow));
    mTestBtnParent->SetActive(CardSystem::IsDebug());
}

void CardBag::OnShow() {
    CardSystem::CardIsOpen() = true;
    for (const Node* tab : mToggleGroup->Children()) {
        // With every tab off first, the first one really goes from off to on below, even if it was
        // still on from the last visit.
        tab->Get<Toggle>().SetOn(false);
    }
    mToggleGroup->Child(0).Get<Toggle>().SetOn(true);
    // A notice may have come before the pop-up was opened, so the present state is asked for here.
    OnCardRedPointShow(CardSystem::BoxFreeTime());
}

void CardBag::OnCardRedPointShow(const std::string& freeBoxText) {
    mGetCardBtn->At("redPoint").SetActive(freeBoxText == CardSystem::kFreeBoxReady);
}

void CardBag::OnTab(Toggle& tab) {
    const TabLook& look = tab.IsOn() ? kTabOn : kTabOff;
    const Node& node = tab.GetNode();
    node.Get<Rect>().SetSize(look.size);
    node.Get<Image>().SetColor(Color::FromHex(look.color));
    auto& word = node.At("word").Get<Text>();
    word.SetColor(Color::FromHex(look.wordColor));
    word.SetFontSize(look.fontSize);
    if (tab.IsOn()) {
        // The tab's place among its siblings is taken as the CardRarity value, so the tabs must
        // stand in the order of that enum. The third tab shows rarity 2.
        ShowCardByType(node.SiblingIndex());
    }
}

void CardBag::ShowCardByType(int index) {
    // Each tab opens at the same scroll position, not where the last one was left.
    mCardContent->SetPosition(1);
    for (Node* card : mCardContent->Content().Children()) {
        // The old cards go before new ones join the same content, so that a tab holds a single
        // rarity.
        card->DestroyNow();
    }
    for (const CardConfig& card : CardSystem::GetCardConfigs(static_cast<CardRarity>(index))) {
        AddCard(card);
    }
}

void CardBag::AddCard(const CardConfig& card) {
    Node& node = Instantiate(CardSystem::kCardTemplate, &mCardContent->Content());
    // Null when the player does not own the card; the card is listed all the same, and isHad below
    // carries the difference.
    const CardData* owned = CardSystem::OwnedCard(card.id);
    CardSystem::ShowCard(node, card, owned);
    const CardItemStruct detail{
        .card = &node, .isShowMessage = true, .isHad = owned != nullptr, .id = card.id};
    // The details are copied into the handler because the local ends with this method. Their
    // pointer to the card's node is good for as long as the button, which lies below that node.
    node.At("Button").Get<Button>().onClick.Set(*this, [detail] {
        EventManager::OnShowCardItemUI().BroadCastEvent(UIConst::Popup_CardItemMessage, {detail});
    });
}

// The collection counts as open while the player is at the boxes, since they lead back to it.
void CardBag::GoToBoxes() const {
    EventManager::OnPopUI().BroadCastEvent(UIConst::Popup_CardBox);
    GetNode().Get<Popup>().Hide();
}

void CardBag::Close() const {
    // Unlike GoToBoxes, this ends the visit to the collection, so the flag is cleared.
    CardSystem::CardIsOpen() = false;
    GetNode().Get<Popup>().Hide();
}

void CardBag::LogFactor(Button& debugButton) {
    using namespace CardSystem;
    const CardProperty washing = GetProperty(RoomType::ShuiFang);
    const std::array lines{
        fmt::format("GetProperty---- {}   result.value  {}    addType   {}", EnumName(washing.name),
                    washing.value, EnumName(washing.addType)),
        fmt::format(" income {}", GetInCome(CardInComeType::Fund)),
        fmt::format(" cost {}", GetCost(CardCostType::CreateRoom)),
        fmt::format(" time {}", GetAddOffLineTime()),
        fmt::format(" speed {}", GetStudentSpeedFactor()),
    };
    // The button's place among its siblings picks the line: the first logs the property, the fifth
    // the speed. All five are built on each tap, and a sixth button would make at() throw.
    Log::Info("{}", lines.at(debugButton.GetNode().SiblingIndex()));
}

}  // namespace marrowfen
