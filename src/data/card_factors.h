// What the owned cards do to incomes, prices, needs, offline time and walking. Nothing is cached,
// so a card counts from the moment it is drawn. A row names its effect in two texts:
//
//     attributeType    targetData
//     "0,<need>"       "<room type>"                        adds to what such rooms restore
//     "1"              "<income type>[,<sub-key>]"          multiplies an income
//     "2"              "<cost type>[,<sub-key> or -1]"      cuts a price; -1 for every sub-key
//     "3"              "0"                                  adds offline seconds
//     "4"              "0"                                  multiplies walking speed
#pragma once

#include "core/constants/ids.h"
#include "core/constants/kinds.h"

namespace marrowfen {

struct CardConfig;

namespace CardSystem {

enum class CardMainType { Property, Income, Cost, Time, Speed };
enum class CardInComeType { Fund, Admission, Graduation, OffLine, AD, Building, Map };
enum class CardCostType { CreateBuilding, CreateRoom, LvUpItem };
enum class CardPropertyAddType { Single, Total };

struct CardProperty {
    StudentPropertyName name = StudentPropertyName::Default;
    float value = 0;
    CardPropertyAddType addType = CardPropertyAddType::Total;
};

struct LvAndChip {
    int lv = 0;
    int chip = 0;

    bool operator==(const LvAndChip&) const = default;
};

// The collection pop-up is open, which holds back special events and tutorials.
bool& CardIsOpen();
// Shows that pop-up's debug buttons.
bool& IsDebug();

// The chips that lead from this level to the next.
int GetCurLvTotalChip(int curLv, int chipFactor);
LvAndChip GetLvUpLvAndChip(int curLv, int curChip, int chipAdd, int chipFactor);
// Adds chips to a card in the save, which comes to own it if it did not.
void AddChips(int cardId, int chips);
// The card's bonus at a level.
float GetAttributeCurLv(int lv, const CardConfig& config);
float GetCardAddValue(CardMainType mainType, int cardId);

// The sub-key is the advert's kind for AD, the room type for Building and LvUpItem, and the campus
// for Map.
float GetInCome(CardInComeType type, int sub = 0);
float GetCost(CardCostType type, int sub = 0);
CardProperty GetProperty(RoomType type);
int GetAddOffLineTime();
float GetStudentSpeedFactor();

}  // namespace CardSystem

namespace Global {
// The cards' factor on what a kind of room earns on the current campus.
float MoneyAddition(RoomID roomId);
}  // namespace Global

}  // namespace marrowfen
