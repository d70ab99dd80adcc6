// The controller of the "DrawCards" pop-up: an opened box's cards lie face down, and once all are
// turned their chips are credited. It lives as long as the pop-up.
#pragma once

#include <vector>

#include "core/events/card_payloads.h"
#include "engine/content/template.h"

namespace marrowfen {

class Button;
class ScrollView;

class DrawCards final : public Component {
public:
    static void Describe(Fields<DrawCards>& fields);

    void OnShow(std::vector<CardConfig> cards);
    void ShowOneCard(int i);
    // Credits the cards and opens their sheets, once for each OnShow.
    void OnShowLvUp();
    void OnHide();

private:
    void AddCard(const CardConfig& card);
    void FitViewToCards() const;
    Node& CardAt(int i) const;
    bool IsFaceDown(int i) const;
    void Flip(int i);
    void OnFlipped(int i);
    void OpenAll();
    Routine ShowCards();

    Ref<ScrollView> mCardContent;
    Ref<Button> mCloseBtn;
    Ref<Button> mOpenBtn;
    Asset<Template> _card;
    // Keeps taps off while one card turns.
    Ref<Node> mEventMask;
    // The seconds that a flip takes.
    float _timer = 0.5F;
    float _maxViewHeight = 0;
    std::vector<CardConfig> _mGotCardsList;
    int _turned = 0;
    bool _isOpeningAll = false;
    bool _isCredited = false;
};

}  // namespace marrowfen
