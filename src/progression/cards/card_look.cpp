/*
 * Turns a card's configuration and its save record into sprites, coloured texts and a chip bar.
 * ShowCardFace draws what depends on the configuration alone; ShowCard builds on it and adds level
 * and chips, or greys the card when it gets no record. The bonus texts are made apart from the
 * nodes, so that a sheet can place them itself.
 */
#include "progression/cards/card_look.h"

#include <cmath>

#include "core/number_text.h"
#include "data/card_factors.h"
#include "data/game_data_manager.h"
#include "engine/base/text_util.h"
#include "engine/widgets/progress_bar.h"

namespace marrowfen::CardSystem {
namespace {

constexpr std::string_view kCountColor = "#2AE23B";

}  // namespace

const char* ColorOf(const RarityColors& colors, const CardConfig& card) {
    // The colours stand in the order of the rarity's numbers; a number beyond the last colour
    // throws.
    return colors.at(ToInt(card.type));
}

std::string Colored(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string IconPath(const CardConfig& card) {
    return fmt::format("{}/{}", CARD_ICON_PATH, card.id);
}

std::string AttributeIconPath(const CardConfig& card) {
    return fmt::format("{}/{}", CARD_ATTRIBUTE_ICON_PATH, card.attributeIcon);
}

std::string BonusText(const CardConfig& card, int lv) {
    const float bonus = GetAttributeCurLv(lv, card);
    // The first entry of a comma-separated list picks the format, and -1 stands in for text that
    // is no number.
    const auto type = TryParse<int>(Split(card.attributeType, ',')[0]);
    switch (static_cast<CardMainType>(type.value_or(-1))) {
        case CardMainType::Property: return "+" + OneDecimal(bonus);
        case CardMainType::Cost: return fmt::format("-{}%", std::lround(bonus * 100));
        // The bonus is in seconds here: 120 is told as 2 minutes.
        case CardMainType::Time: return fmt::format("+{}分钟", OneDecimal(bonus / 60));
        case CardMainType::Income:
        case CardMainType::Speed: return fmt::format("+{}%", std::lround(bonus * 100));
    }
    return {};
}

std::string BonusRangeText(const CardConfig& card, int fromLv, int toLv) {
    const std::string after = BonusText(card, toLv);
    if (after.empty()) {
        return {};
    }
    // Level 0 borrows the sign from the other end of the range: with +15% after it, the text is
    // "+0  -  +15%".
    return fmt::format("{}  -  {}",
                       fromLv == 0 ? after.substr(0, 1) + "0" : BonusText(card, fromLv), after);
}

const CardData* OwnedCard(int id) {
    const auto& owned = GameDataManager::instance().GetData().CardSaveDic;
    // A find, unlike the index operator, adds no record for a card that is merely looked at.
    const auto found = owned.find(id);
    return found != owned.end() ? &found->second : nullptr;
}

float ChipShare(const CardConfig& card, const CardData& progress) {
    // Whole-number division would give 0 for 3 chips of 4 instead of 0.75.
    return static_cast<float>(progress.curChip) /
           static_cast<float>(GetCurLvTotalChip(progress.curLv, card.chipFactor));
}

void ShowCardFace(const Node& node, const CardConfig& card) {
    const Node& ground = node.At("Image_Bg");
    ground.Get<Image>().LoadSprite(fmt::format("{}/{}", CARD_BG_PATH, ToInt(card.type)));
    ground.At("Image_Icon").Get<Image>().LoadSprite(IconPath(card));
    ground.At("Text_CardName")
        .Get<Text>()
        .SetText(Colored(ColorOf(ColorNameStrings, card), card.name));
}

void ShowCard(const Node& node, const CardConfig& card, const CardData* progress) {
    ShowCardFace(node, card);
    // Also takes the grey off again when the node showed an unowned card before.
    SetGrey(node, !progress);
    const Node& ground = node.At("Image_Bg");
    ground.At("Image_LvBg").Get<Image>().SetColor(Color::FromHex(ColorOf(ColorLvBgStrings, card)));
    ground.At("Slider").Get<ProgressBar>().SetValueAtOnce(progress ? ChipShare(card, *progress)
                                                                   : 0);
    auto& level = ground.At("Image_LvBg/Text_LV").Get<Text>();
    auto& chips = ground.At("Image_ChipBg/Text_ChipCount").Get<Text>();
    if (progress) {
        const int needed = GetCurLvTotalChip(progress->curLv, card.chipFactor);
        level.SetText(Colored(kCountColor, std::to_string(progress->curLv)));
        chips.SetText(Colored(kCountColor, std::to_string(progress->curChip)) +
                      Colored("white", fmt::format(" / {}", needed)));
    } else {
        level.SetText(Colored(GrayColor, "0"));
        chips.SetText(Colored(GrayColor, "0 / 1"));
        // ShowCardFace gave the name its rarity's colour, so it is written anew.
        ground.At("Text_CardName").Get<Text>().SetText(Colored(GrayColor, card.name));
    }
}

void SetGrey(const Node& node, bool grey) {
    for (Image* image : node.AllInChildren<Image>()) {
        image->SetGrey(grey);
    }
}

}  // namespace marrowfen::CardSystem
