/*
 * Paints a cell from an offer: the icon's tint tells selected, bought or not bought, the
 * background tells bought or not, and the badges tell whether a level-up can be paid for. Money is
 * read when Show is called, so the badges stay as they are until the next call.
 */
#include "ui/drawer/item_cell.h"

#include "data/game_data_manager.h"
#include "engine/content/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/drawer/item_offer.h"

namespace marrowfen {
namespace {

constexpr std::string_view ItemBg_NoBuilt = "#2A334B";
constexpr std::string_view ItemBg_Built = "#707CAC";
constexpr std::string_view ItemBg_Checked = "#FFFFFF";
constexpr std::string_view ItemIcon_NoBuilt = "#626985";
constexpr std::string_view ItemIcon_Built = "#a1afd7";
constexpr std::string_view ItemIcon_Checked = "#4E54EC";

void ShowLevelBadge(Node& badge, bool shown, int level) {
    badge.SetActive(shown);
    badge.At("text").Get<Text>().SetText(std::to_string(level));
}

}  // namespace

MARROWFEN_COMPONENT(ItemCell);

void ShowItemIcon(Image& image, Asset<Sprite> icon) {
    // Both pictures go by the same name in different folders. The name is read first because the
    // icon is moved away below.
    image.GetNode().At("Colors").Get<Image>().SetSprite(
        Resources::Load<Sprite>("Image/ItemPicture/" + icon->Name()));
    image.SetSprite(std::move(icon));
    image.SetNativeSize();
}

void ItemCell::Show(Asset<Sprite> icon, const ItemOffer& offer, bool isSelected) const {
    const Node& node = GetNode();
    const bool isBought = offer.IsBought();
    auto& image = node.At("Icon").Get<Image>();
    ShowItemIcon(image, std::move(icon));
    const std::string_view unselected = isBought ? ItemIcon_Built : ItemIcon_NoBuilt;
    image.SetColor(Color::FromHex(isSelected ? ItemIcon_Checked : unselected));

    const Color background = Color::FromHex(isBought ? ItemBg_Built : ItemBg_NoBuilt);
    // One colour for all three states, so pressing or selecting leaves the background as it is.
    GetToggle().SetColors({.normal = background, .pressed = background, .selected = background});
    GetToggle().Check().SetColor(Color::FromHex(ItemBg_Checked));

    // False at the top level and also when money is short: at level 3 of 5, with a price of 200
    // and 150 in hand, the MaxLv badge shows the 3.
    const bool canRise = !offer.IsAtTop() && GameDataManager::instance().GetMoney() >= offer.price;
    node.At("NewItem").SetActive(!isBought);
    ShowLevelBadge(node.At("CanLvUp"), isBought && canRise, offer.level);
    ShowLevelBadge(node.At("MaxLv"), isBought && !canRise, offer.level);
}

}  // namespace marrowfen
