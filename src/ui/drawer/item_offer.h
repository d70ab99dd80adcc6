// What an item of a room gives now, and what its next level would cost and change. A plain value,
// worked out afresh for each refresh.
#pragma once

#include <map>

namespace marrowfen {

struct RoomData;

// The drawer's rows of figures. A row's node is named after its member.
enum class UIStudentProperty { Default, Money, Time, Clean, Mood, Food, Study, Health };

struct Figure {
    float value = 0;
    // What the next level adds.
    float gain = 0;
};

using Figures = std::map<UIStudentProperty, Figure>;

struct ItemOffer {
    static ItemOffer Of(const RoomData& room, int itemIndex);

    bool IsBought() const { return level > 0; }
    bool IsAtTop() const { return level >= topLevel; }

    int level = 0;
    int topLevel = 0;
    // At the top level, that of the last level.
    float price = 0;
    Figures figures;
};

// The room's totals, with the gains that the offer would bring.
Figures RoomFigures(const RoomData& room, const ItemOffer& offer);

}  // namespace marrowfen
