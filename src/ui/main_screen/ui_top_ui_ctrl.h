// The top bar: money, the net earning of a game hour, diamonds and the campus's stars. It is part
// of the master canvas, and so serves one campus after another.
#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/progress_bar.h"
#include "presentation/panel_bases.h"

namespace marrowfen {

class UITopUICtrl final : public UIViewCtrlBase {
public:
    static void Describe(Fields<UITopUICtrl>& fields);

private:
    // A number that rolls through whole numbers to its target, within a second.
    struct Counter {
        void Jump(Text& text);
        void Roll(Text& text, float (*toWhole)(float));

        float shown = 0;
        float target = 0;
        // When the running change began.
        std::optional<double> since;
    };

    void OnCreate() override;
    void OnFirstFrame() override { OnResetUI(); }
    void OnFrame() override;

    void OnResetUI();
    void OnMoneyChanged();
    void OnDiamondChanged();
    void OnEarnChanged();
    void OnMapStarChange();

    Ref<Text> MoneyText;
    Ref<Text> EarnText;
    Ref<Text> DiamondText;
    // The share of the next star, from 0 to 100.
    Ref<ProgressBar> StarProgress;
    std::vector<Ref<Image>> StarList;

    Counter _money;
    Counter _earn;
    Counter _diamond;
};

}  // namespace marrowfen
