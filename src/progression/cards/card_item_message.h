// The controller of the "CardItemMessage" pop-up: one card of the collection in detail, or after a
// draw a level-up sheet for each card in turn. It lives as long as the pop-up.
#pragma once

#include <vector>

#include "core/events/card_payloads.h"
#include "engine/tween/tween.h"

namespace marrowfen {

class Button;
struct CardData;

class CardItemMessage final : public Component {
public:
    static void Describe(Fields<CardItemMessage>& fields);

    void ShowCardMessage(std::vector<CardItemStruct> list);

private:
    void OnCreate() override;

    void ShowDetail(const CardItemStruct& entry) const;
    void NextSheet();
    Routine ShowCardLvUp(int listIndex);
    void BeginSheet(const CardItemStruct& entry);
    Tween FillChips(const CardConfig& card, const CardData& before, const CardData& after) const;
    void FinishSheet(const CardConfig& card, const CardData& after) const;
    void StopSheet() const;

    // The two sheets, and the card that lies on either.
    Ref<Node> mMessageBg;
    Ref<Node> mLvUpBg;
    Ref<Node> mCardItem;
    // Fills the screen, and leads to the next level-up sheet.
    Ref<Button> mButton;
    Ref<Node> mSkipButton;
    std::vector<CardItemStruct> _showCardList;
    int _gotCardIndex = 0;
    RoutineHandle _sheet;
    TweenHandle _filling;
};

}  // namespace marrowfen
