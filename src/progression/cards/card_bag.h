// The controller of the "CardBag" pop-up: the collection, one rarity to a tab, and the way to the
// boxes. It lives as long as the pop-up.
#pragma once

#include <string>

#include "core/events/ui_f_event_auto_release.h"

namespace marrowfen {

class Button;
class ScrollView;
class Toggle;
struct CardConfig;

class CardBag final : public UIFEventAutoRelease {
public:
    static void Describe(Fields<CardBag>& fields);

    void OnShow();
    void ShowCardByType(int index);
    void OnCardRedPointShow(const std::string& freeBoxText);

private:
    void OnCreate() override;

    void OnTab(Toggle& tab);
    void AddCard(const CardConfig& card);
    void GoToBoxes() const;
    void Close() const;
    void LogFactor(Button& debugButton);

    Ref<Node> mToggleGroup;
    Ref<ScrollView> mCardContent;
    Ref<Node> mTestBtnParent;
    Ref<Node> mGetCardBtn;
};

}  // namespace marrowfen
