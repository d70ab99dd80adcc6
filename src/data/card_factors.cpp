/*
 * Works out what the owned cards are worth. A query builds a target text, walks the whole card
 * table for rows aimed at it, and GetCardAddValue turns each card's level in the save into a
 * value, which is then multiplied or added in. A card that is not owned gives a neutral value.
 * AddChips is the one writer: it raises levels in the save, and the next query reads them.
 */
#include "data/card_factors.h"

#include <algorithm>

#include "core/global.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/text_util.h"

namespace marrowfen {
namespace CardSystem {
namespace {

constexpr int kEverySubKey = -1;

struct Flags {
    bool cardIsOpen = false;
    bool isDebug = false;
};

const auto& Cards() {
    return GameConfigManager::instance().CardConfigDic();
}

// A sub of 0 means no sub-key: Building (5) with 3 gives "5,3", with 0 just "5".
std::string TargetKey(int type, int sub) {
    return sub == 0 ? std::to_string(type) : fmt::format("{},{}", type, sub);
}

bool IsMultiplier(CardMainType type) {
    return type == CardMainType::Income || type == CardMainType::Cost ||
           type == CardMainType::Speed;
}

float Neutral(CardMainType type) {
    return IsMultiplier(type) ? 1 : 0;
}

// The product, or for a bonus the sum, over the cards of that type aimed at any of the targets.
float Combine(CardMainType type, std::initializer_list<std::string> targets) {
    // Compared as a whole text, so a property row such as "0,2" never matches here; GetProperty
    // splits those.
    const std::string attributeType = std::to_string(ToInt(type));
    float result = Neutral(type);
    for (const auto& [id, card] : Cards()) {
        if (card.attributeType == attributeType &&
            std::ranges::count(targets, card.targetData) > 0) {
            const float value = GetCardAddValue(type, id);
            result = IsMultiplier(type) ? result * value : result + value;
        }
    }
    return result;
}

}  // namespace

bool& CardIsOpen() {
    return Shared<Flags>().cardIsOpen;
}

bool& IsDebug() {
    return Shared<Flags>().isDebug;
}

int GetCurLvTotalChip(int curLv, int chipFactor) {
    return curLv == 0 ? 1 : curLv * chipFactor;
}

// From level 0 without chips, 35 added at a factor of 10 pay 1, 10 and 20, which leaves level 3
// with 4 chips. Levels are not capped here; GetAttributeCurLv caps the bonus.
LvAndChip GetLvUpLvAndChip(int curLv, int curChip, int chipAdd, int chipFactor) {
    // A factor of 0 would make the steps above level 0 free and the loop endless.
    if (chipFactor < 1) {
        Fail("a card's chipFactor is {}", chipFactor);
    }
    LvAndChip result{curLv, curChip + chipAdd};
    while (result.chip >= GetCurLvTotalChip(result.lv, chipFactor)) {
        result.chip -= GetCurLvTotalChip(result.lv, chipFactor);
        ++result.lv;
    }
    return result;
}

void AddChips(int cardId, int chips) {
    // This lookup comes first, so an unknown id fails before operator[] can add it to the save.
    const int chipFactor = Cards().at(cardId).chipFactor;
    CardData& card = GameDataManager::instance().GetData().CardSaveDic[cardId];
    const LvAndChip after = GetLvUpLvAndChip(card.curLv, card.curChip, chips, chipFactor);
    card = {.curChip = after.chip, .curLv = after.lv};
}

float GetAttributeCurLv(int lv, const CardConfig& config) {
    // Levels 0 and 1 both give the base; the formula below would take one step off for level 0.
    if (lv == 0) {
        return config.attributeBase;
    }
    // A maxLv of 0 sets no cap. With base 0.1, step 0.05 and maxLv 5, level 9 counts as 5 and
    // gives 0.3.
    const int counted = config.maxLv != 0 ? std::min(lv, config.maxLv) : lv;
    return std::max(0.0F,
                    config.attributeBase + config.attributeAdd * static_cast<float>(counted - 1));
}

float GetCardAddValue(CardMainType mainType, int cardId) {
    const auto& owned = GameDataManager::instance().GetData().CardSaveDic;
    const auto card = owned.find(cardId);
    if (card == owned.end()) {
        return Neutral(mainType);
    }
    const float bonus = GetAttributeCurLv(card->second.curLv, Cards().at(cardId));
    // A bonus of 0.2 becomes 1.2 for an income, 0.8 for a cost and 0.2 for offline time.
    return Neutral(mainType) + (mainType == CardMainType::Cost ? -bonus : bonus);
}

float GetInCome(CardInComeType type, int sub) {
    return Combine(CardMainType::Income, {TargetKey(ToInt(type), sub)});
}

float GetCost(CardCostType type, int sub) {
    return Combine(CardMainType::Cost,
                   {TargetKey(ToInt(type), sub), TargetKey(ToInt(type), kEverySubKey)});
}

CardProperty GetProperty(RoomType type) {
    const std::string target = std::to_string(ToInt(type));
    CardProperty property;
    for (const auto& [id, card] : Cards()) {
        if (card.targetData != target) {
            continue;
        }
        const std::vector<std::string> fields = Split(card.attributeType, ',');
        if (fields[0] != std::to_string(ToInt(CardMainType::Property))) {
            continue;
        }
        // The first matching row names the need, even if its card is not owned; later rows just
        // add to the value.
        if (property.name == StudentPropertyName::Default) {
            property.name = static_cast<StudentPropertyName>(Parse<int>(fields.at(1)));
        }
        property.value += GetCardAddValue(CardMainType::Property, id);
    }
    return property;
}

int GetAddOffLineTime() {
    return static_cast<int>(Combine(CardMainType::Time, {"0"}));
}

float GetStudentSpeedFactor() {
    return Combine(CardMainType::Speed, {"0"});
}

}  // namespace CardSystem

float Global::MoneyAddition(RoomID roomId) {
    using CardSystem::CardInComeType;
    const RoomType type = GameConfigManager::instance().GetRoomType(roomId);
    return CardSystem::GetInCome(CardInComeType::Building, ToInt(type)) *
           CardSystem::GetInCome(CardInComeType::Map, ToInt(curMapID()));
}

}  // namespace marrowfen
