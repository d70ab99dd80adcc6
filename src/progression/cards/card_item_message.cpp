/*
 * Shows either one card's detail sheet or a run of level-up sheets, as ShowCardMessage decides
 * from the list. The run is a routine: for each entry BeginSheet poses the card as it was before
 * the draw, a tween fills its bar, FinishSheet writes the new state, and after a pause the next
 * entry follows. The sheets replay a change that the save already holds; they credit nothing.
 * StopSheet ends routine and tween together when a tap, a new list or hiding cuts the run short.
 */
#include "progression/cards/card_item_message.h"

#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "data/save/save_data.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/widget_tweens.h"
#include "progression/cards/card_look.h"

namespace marrowfen {
namespace {

using namespace CardSystem;

// Sets both the bar's pace and the wait in ShowCardLvUp, which must stay in step.
constexpr float kSecondsPerChip = 0.5F;
constexpr float kSecondsToRead = 1;

const CardConfig& Row(int id) {
    return GameConfigManager::instance().CardConfigDic().at(id);
}

void Write(const Node& sheet, std::string_view path, std::string text) {
    sheet.At(path).Get<Text>().SetText(std::move(text));
}

std::string LevelText(int lv) {
    return fmt::format("{}级", lv);
}

// What both sheets have: ground, outline, description and the bonus's picture.
void DressSheet(const Node& sheet, const CardConfig& card, bool isHad) {
    auto& ground = sheet.Get<Image>();
    ground.SetColor(Color::FromHex(ColorOf(ColorBgStrings, card)));
    ground.SetGrey(!isHad);
    sheet.At("Image_Outline")
        .Get<Image>()
        .SetColor(Color::FromHex(isHad ? ColorOf(ColorOutlineStrings, card) : kGrayOutline));
    Write(sheet, "Text_Des",
          Colored(isHad ? ColorOf(ColorDesStrings, card) : GrayColor,
                  card.des.empty() ? "描述" : card.des));
    auto& icon = sheet.At("Bonus/Image").Get<Image>();
    icon.LoadSprite(AttributeIconPath(card));
    icon.SetNativeSize();
    icon.SetGrey(!isHad);
}

}  // namespace

void CardItemMessage::Describe(Fields<CardItemMessage>& fields) {
    fields.Field("mMessageBg", &CardItemMessage::mMessageBg)
        .Field("mLvUpBg", &CardItemMessage::mLvUpBg);
    fields.Field("mCardItem", &CardItemMessage::mCardItem)
        .Field("mButton", &CardItemMessage::mButton);
    fields.Field("mSkipButton", &CardItemMessage::mSkipButton);
    fields.Action("NextSheet", &CardItemMessage::NextSheet);
}
MARROWFEN_COMPONENT(CardItemMessage);

void CardItemMessage::OnCreate() {
    // Otherwise the routine would go on changing sheets behind a hidden pop-up.
    GetNode().Get<Popup>().onHideStart.Add(*this, [this] { StopSheet(); });
}

void CardItemMessage::ShowCardMessage(std::vector<CardItemStruct> list) {
    if (list.empty()) {
        return;
    }
    const bool isDetail = list.size() == 1 && list[0].isShowMessage;
    mMessageBg->SetActive(isDetail);
    mLvUpBg->SetActive(!isDetail);
    mSkipButton->SetActive(!isDetail);
    mButton->GetNode().SetActive(!isDetail);
    _showCardList = std::move(list);
    _gotCardIndex = 0;
    if (isDetail) {
        StopSheet();
        ShowDetail(_showCardList[0]);
    } else {
        NextSheet();
    }
}

void CardItemMessage::ShowDetail(const CardItemStruct& entry) const {
    const CardConfig& card = Row(entry.id);
    const CardData* owned = entry.isHad ? OwnedCard(entry.id) : nullptr;
    const int level = owned ? owned->curLv : 0;
    const char* color = owned ? "#FFFFFF" : GrayColor;
    ShowCard(*mCardItem, card, owned);
    DressSheet(*mMessageBg, card, owned != nullptr);
    Write(*mMessageBg, "Text_Level", Colored(color, LevelText(level)));
    Write(*mMessageBg, "Bonus/Text", Colored(color, BonusText(card, level)));
    mMessageBg->At("Bonus/AddIcon").Get<Image>().SetColor(Color::FromHex(color));
    Log::Debug("curAttribute{}", GetAttributeCurLv(level, card));
}

void CardItemMessage::StopSheet() const {
    _sheet.Stop();
    _filling.Stop();
}

void CardItemMessage::NextSheet() {
    StopSheet();
    // _gotCardIndex already points past the sheet on show: a call during the second of three cards
    // goes on at index 2, and one during the last finds nothing left and hides the pop-up.
    _sheet = Start(ShowCardLvUp(_gotCardIndex));
}

// Each sheet gives way to the next by itself; a tap only cuts the wait short.
Routine CardItemMessage::ShowCardLvUp(int listIndex) {
    for (; listIndex < std::ssize(_showCardList); ++listIndex) {
        _gotCardIndex = listIndex + 1;
        BeginSheet(_showCardList[listIndex]);
        // Three chips take 1.5 seconds to fill, so the wait is 2.5 and leaves a second to read.
        const float wait =
            static_cast<float>(_showCardList[listIndex].chipAddCount) * kSecondsPerChip +
            kSecondsToRead;
        Log::Debug("time {}", wait);
        co_await Seconds(wait);
    }
    GetNode().Get<Popup>().Hide();
}

void CardItemMessage::BeginSheet(const CardItemStruct& entry) {
    const CardConfig& card = Row(entry.id);
    const CardData* owned = OwnedCard(entry.id);
    // The save holds the level after the draw, so the old one is found by subtraction: level 4
    // with lvAdd 2 began at 2.
    const CardData after{entry.curChipCount, owned ? owned->curLv : entry.lvAdd};
    const CardData before{entry.lastChipCount, after.curLv - entry.lvAdd};
    Log::Debug("抽卡前碎片数： {}当前碎片数：{}抽卡数：{}", before.curChip, after.curChip,
               entry.chipAddCount);
    ShowCard(*mCardItem, card, &before);
    DressSheet(*mLvUpBg, card, true);
    Write(*mLvUpBg, "Text_Level", LevelText(before.curLv));
    Write(*mLvUpBg, "Text_Range", fmt::format("LV.{} - LV.{}", before.curLv, after.curLv));
    Write(*mLvUpBg, "Bonus/Text", BonusRangeText(card, before.curLv, after.curLv));
    // Off until FinishSheet, so a tap on this button can shorten the reading time but not the
    // filling.
    mButton->SetInteractable(false);
    // When the routine moves on by itself, no StopSheet has run.
    _filling.Stop();
    // The callback runs after this method has returned, so it copies the local state; the card may
    // stay a reference because it points into the configuration table.
    _filling = FillChips(card, before, after)
                   .ThenCall([this, &card, after] { FinishSheet(card, after); })
                   .Play(*this);
}

// The bar fills chip by chip, and empties at each level.
Tween CardItemMessage::FillChips(const CardConfig& card, const CardData& before,
                                 const CardData& after) const {
    auto& bar = mCardItem->At("Image_Bg/Slider").Get<ProgressBar>();
    const auto seconds = [](int chips) { return static_cast<float>(chips) * kSecondsPerChip; };
    Tween filling;
    int held = before.curChip;
    for (int lv = before.curLv; lv < after.curLv; ++lv) {
        // Chips already held count for the first level alone. If level 1 takes 4 chips, going from
        // level 1 with 2 chips to level 2 with 3 fills the missing 2, empties the bar, then fills
        // 3: 2.5 seconds in all.
        const int missing = GetCurLvTotalChip(lv, card.chipFactor) - std::exchange(held, 0);
        filling.Then(FillTo(bar, 1, seconds(missing))).ThenCall([&bar] { bar.SetValueAtOnce(0); });
    }
    // Without a level gained, held is still the old count, and just the new chips are timed.
    return filling.Then(
        FillTo(bar, ChipShare(card, after), seconds(after.curChip - held)).Eased(Ease::Linear));
}

void CardItemMessage::FinishSheet(const CardConfig& card, const CardData& after) const {
    ShowCard(*mCardItem, card, &after);
    Write(*mLvUpBg, "Text_Level", LevelText(after.curLv));
    mButton->SetInteractable(true);
}

}  // namespace marrowfen
