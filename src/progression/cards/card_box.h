// The controller of the "CardBox" pop-up: three boxes that open for diamonds or adverts, and one
// that is free after a wait. It lives as long as the pop-up.
#pragma once

#include <string>

#include "core/events/ui_f_event_auto_release.h"

namespace marrowfen {

class Animator;
class Button;
class Text;
struct CardBoxConfig;

class CardBox final : public UIFEventAutoRelease {
public:
    static void Describe(Fields<CardBox>& fields);

    void OnShow();

private:
    void OnCreate() override;

    void SetUpSlot(const CardBoxConfig& box);
    Node& Slot(const CardBoxConfig& box) const;
    Button& CostButton(const CardBoxConfig& box) const;
    Button& AdButton(const CardBoxConfig& box) const;

    void RefreshDiamonds();
    void RefreshAdButton(const CardBoxConfig& box) const;
    void OnCardRedPointShow(const std::string& freeBoxText);

    void Buy(const CardBoxConfig& box);
    void OnAdButton(const CardBoxConfig& box);
    void WatchAdvert(const CardBoxConfig& box);
    void TakeFree(const CardBoxConfig& box);
    bool IsOpening() const;
    void Open(const CardBoxConfig& box);
    void Close() const;

    // Its children are the slots, in the order of the boxes' types.
    Ref<Node> mParent;
    Ref<Text> mTimerText;
    Ref<Text> mDiamondText;
    Ref<Animator> mAnimator;
    // Holds the animation, and keeps taps from all behind it.
    Ref<Node> mAniBg;
};

}  // namespace marrowfen
