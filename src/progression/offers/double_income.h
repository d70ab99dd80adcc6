// The "DoubleIncome" pop-up: each advert buys time of doubled income, and every third also pays
// diamonds. Hidden or not, it counts that time down for the whole run.
#pragma once

#include <string>

#include "progression/offers/advert_popup.h"

namespace marrowfen {

class ProgressBar;
class Text;

class DoubleIncome final : public AdvertPopup {
public:
    static void Describe(Fields<DoubleIncome>& fields);

    // The time left as the main screen shows it; empty for none.
    static std::string TimeFormat(int seconds);

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void OnFrame() override;

    void OnShow() override { ShowBottomUI(); }
    bool MayWatch() const override;
    AdPlacement Placement() const override;
    void OnWatched() override;

    void Init();
    void ResetUI();
    void SetTime(int seconds);
    void ShowBottomUI();

    Ref<Text> durationTimeText;
    Ref<Text> leftTimeText;
    Ref<Text> maxAddTimeText;
    Ref<ProgressBar> leftTimeBar;
    // The way to the next diamonds.
    Ref<ProgressBar> adTimesProgress;
    Ref<Text> domainText;
    Ref<Text> desText;
    Ref<Text> countText;
    Ref<Text> remainingText;
    // Gathers towards the next second.
    float dt = 0;
    int curTime = 0;
};

}  // namespace marrowfen
