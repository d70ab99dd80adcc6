/*
 * Offers one reward per server day and pays it once, singly or doubled. Two saved values drive it:
 * lastLoginDate marks the day of the last offer, and loginDays counts the claims and so picks the
 * row to pay. The offer functions only set the date and ask for the pop-up; OnShow then draws the
 * tiles. Closing and a watched advert both go through Claim, which lets one of them start
 * GetReward.
 */
#include "progression/rewards/seven_day_login.h"

#include <algorithm>

#include "core/constants/ui_const.h"
#include "core/events/event_manager.h"
#include "core/time_util.h"
#include "core/tutorial_link.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/text_util.h"
#include "engine/content/fields.h"
#include "engine/widgets/popup.h"
#include "progression/cards/card_look.h"
#include "progression/flying_reward.h"
#include "progression/offers/ad_locations.h"

namespace marrowfen {
namespace {

constexpr float kFirstOfferDelay = 2;
// How long the freshly ticked tile stays in view before the pop-up hides.
constexpr float kLingerSeconds = 2;

struct TileLook {
    const char* ground;
    const char* text;
    bool hasOutline;
    bool hasTick;
};

constexpr TileLook kComing{"#DDDEFD", "#474288", false, false};
constexpr TileLook kToday{"#FFFFFF", "#474288", true, false};
constexpr TileLook kClaimed{"#1E1F47", "#FFFFFF", false, true};

SaveData& Save() {
    return GameDataManager::instance().GetData();
}

const std::vector<SevenLoginConfig>& Days() {
    return GameConfigManager::instance().SevenDayLoginConfigs();
}

// The row that the next claim pays.
size_t Today() {
    // loginDays counts from zero, so it is also the index of the next row. With seven rows, 0
    // gives the first, 6 the last, and 9 is held at 6. There must be at least one row, or the
    // subtraction would wrap round.
    return std::min(static_cast<size_t>(Save().loginDays), Days().size() - 1);
}

void OfferToday() {
    // The date is set by the offer, not by the claim, so the same day is not offered twice.
    Save().lastLoginDate = TimeUtil::ServerDayMarker();
    EventManager::OnPopUI().BroadCastEvent(UIConst::Popup_SevenLogin);
}

void ShowCardReward(const Node& tile, const SevenLoginConfig& day, Color textColor) {
    const CardConfig& card = GameConfigManager::instance().CardConfigDic().at(day.rewardId.at(0));
    const auto write = [&](std::string_view child, std::string words) {
        auto& text = tile.At(child).Get<Text>();
        text.SetText(std::move(words));
        text.SetColor(textColor);
    };
    write("Text1", fmt::format("{0} X{1}", card.name, day.count));
    write("Text2", CardSystem::BonusText(card, 0));
    // Takes the second line of the card's description, so a card used as a reward needs a line
    // break in it.
    write("Text3", Split(card.des, '\n').at(1));
    tile.At("Image_Icon").Get<Image>().LoadSprite(CardSystem::IconPath(card));
    tile.At("Attribute_Icon").Get<Image>().LoadSprite(CardSystem::AttributeIconPath(card));
}

void ShowTile(const Node& tile, const SevenLoginConfig& day, const TileLook& look) {
    const Color textColor = Color::FromHex(look.text);
    if (day.rewardType == LoginReward::Card) {
        ShowCardReward(tile, day, textColor);
    } else {
        tile.At("Image_Bg/Text_Count").Get<Text>().SetText(std::to_string(day.count));
    }
    tile.Get<Image>().SetColor(Color::FromHex(look.ground));
    tile.At("Image_Outline").SetActive(look.hasOutline);
    tile.At("G_Tick").SetActive(look.hasTick);
    tile.At("Text_Day").Get<Text>().SetColor(textColor);
}

void Pay(const SevenLoginConfig& day, int times) {
    // The day is saved as claimed at once, so its reward must not wait for the next save.
    const Payment save = [] { GameDataManager::instance().SaveGame(); };
    // A day of 3 pays 3 when closed and 6 after an advert.
    const int count = times * day.count;
    switch (day.rewardType) {
        case LoginReward::Money: FlyMoney(static_cast<float>(count), save); break;
        case LoginReward::Diamond: FlyDiamonds(count, save); break;
        case LoginReward::Card: FlyChips(day.rewardId.at(0), count, save); break;
    }
}

}  // namespace

Routine FirstOpenSevenLoginUI() {
    while (!IsFreePlay()) {
        co_await Seconds(1);
    }
    co_await Seconds(kFirstOfferDelay);
    // Looked at only after the waits, so an offer made in the meantime is not repeated. An empty
    // date means that no day has been offered yet.
    if (Save().lastLoginDate.empty() && TimeUtil::HasServerTime()) {
        OfferToday();
    }
}

void ShowSevenDayLogin() {
    if (TimeUtil::HasServerTime() && !TimeUtil::IsServerDay(Save().lastLoginDate)) {
        OfferToday();
        // Saved at once, so that a restart on the same day finds the date and does not offer
        // again.
        GameDataManager::instance().SaveGame();
    }
}

void SevenDayLogin::Describe(Fields<SevenDayLogin>& fields) {
    fields.Inherit<AdvertPopup>();
    fields.Field("mGetButton", &SevenDayLogin::mGetButton);
    fields.Field("mParent", &SevenDayLogin::mParent);
}
MARROWFEN_COMPONENT(SevenDayLogin);

void SevenDayLogin::OnShow() {
    // The flag is still set from the last claim if the pop-up was used before, which would leave
    // both buttons dead.
    SetClaimed(false);
    ShowTiles();
}

void SevenDayLogin::SetClaimed(bool isClaimed) {
    _isClaimed = isClaimed;
    mGetButton->SetInteractable(!isClaimed);
    adBtn->SetInteractable(!isClaimed);
}

void SevenDayLogin::ShowTiles() const {
    const size_t today = Today();
    const std::vector<Node*> tiles = mParent->Children();
    for (size_t day = 0; day < tiles.size(); ++day) {
        const TileLook& unclaimed = day == today ? kToday : kComing;
        // With loginDays at 2, tiles 0 and 1 are ticked, tile 2 is outlined and the rest are to
        // come. Tiles and rows share their order, and there may be no more tiles than rows.
        ShowTile(*tiles[day], Days().at(day), day < today ? kClaimed : unclaimed);
    }
}

AdPlacement SevenDayLogin::Placement() const {
    return AdLocations::kSevenLogin;
}

void SevenDayLogin::Claim(int times) {
    // The pop-up stays open for a while after a claim, so another tap on close must not pay again.
    if (!_isClaimed) {
        SetClaimed(true);
        Start(GetReward(times));
    }
}

Routine SevenDayLogin::GetReward(int times) {
    // Read before loginDays goes up. Afterwards Today would name the next row, and the wrong tile
    // would be ticked.
    const size_t today = Today();
    Pay(Days().at(today), times);
    ShowTile(mParent->Child(static_cast<int>(today)), Days().at(today), kClaimed);
    ++Save().loginDays;
    GameDataManager::instance().SaveGame();
    co_await Seconds(kLingerSeconds);
    // Hides the pop-up directly, because Close in this class only claims and would do nothing by
    // now.
    GetPopup().Hide();
}

}  // namespace marrowfen
