// How a card looks, wherever it is shown: its rarity's colours, its pictures and its texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/events/card_payloads.h"

namespace marrowfen {

struct CardData;

namespace CardSystem {

// By rarity: the level badge, the name, a sheet's ground, its description and its outline, and the
// sparks (LiZi) of a flip.
using RarityColors = std::array<const char*, 3>;
inline constexpr RarityColors ColorLvBgStrings{"#383B9A", "#6D2078", "#6F3712"};
inline constexpr RarityColors ColorNameStrings{"#69D5F1", "#E89BF9", "#FFE4A3"};
inline constexpr RarityColors ColorBgStrings{"#5155B3", "#32153E", "#662A21"};
inline constexpr RarityColors ColorDesStrings{"#FFFFFF", "#F3C5B1", "#D98A68"};
inline constexpr RarityColors ColorOutlineStrings{"#8da0fa", "#c749fc", "#c3663d"};
inline constexpr RarityColors ColorLiZiStrings{"#234BFF", "#D100FF", "#FF2800"};
// For a card that is not owned.
inline constexpr const char* GrayColor = "#919191";
inline constexpr const char* kGrayOutline = "#939393";

inline constexpr std::string_view CARD_BG_PATH = "Image/Card/CardBg";
inline constexpr std::string_view CARD_ICON_PATH = "Image/Card/CardIcon";
inline constexpr std::string_view CARD_ATTRIBUTE_ICON_PATH = "Image/Card/AttributeIcon";
inline constexpr std::string_view kCardTemplate = "Prefabs/Card/CardItem";

const char* ColorOf(const RarityColors& colors, const CardConfig& card);
std::string Colored(std::string_view color, std::string_view text);
std::string IconPath(const CardConfig& card);
std::string AttributeIconPath(const CardConfig& card);

// "+4", "-10%" or "+2分钟"; empty for an effect the game does not know.
std::string BonusText(const CardConfig& card, int lv);
// "+10%  -  +15%"
std::string BonusRangeText(const CardConfig& card, int fromLv, int toLv);

// The card's record in the save; null when it is not owned.
const CardData* OwnedCard(int id);
// The chips gathered, as a share of those that the next level takes.
float ChipShare(const CardConfig& card, const CardData& progress);

// These fill a node that has the child "Image_Bg". The face is its ground, picture and name.
void ShowCardFace(const Node& node, const CardConfig& card);
// The face with level and chips; all in grey when there is no progress.
void ShowCard(const Node& node, const CardConfig& card, const CardData* progress);
// Every image on and below the node.
void SetGrey(const Node& node, bool grey);

}  // namespace CardSystem
}  // namespace marrowfen
