// Bars that fill while a student uses something, and then each need's gain floating up in turn.
#pragma once

#include <vector>

#include "presentation/labels/floating_label.h"

namespace marrowfen {

class ProgressBar;

class NeedBarsLabel final : public FloatingLabel {
public:
    static void Describe(Fields<NeedBarsLabel>& fields);

    void SetAni(const ObjUIParameter& request) override;
    void Show(float age) override;
    bool IsOver(float age, float duration) const override;

private:
    struct Row {
        Ref<Node> node;
        Ref<ProgressBar> bar;
        // Shares of the bar.
        float from;
        float to;
        float gain;
    };

    void ShowGain(const Row& row);

    Ref<Node> _bars;
    Ref<Rect> _earnGroup;
    std::vector<Row> _rows;
    float _duration = 0;
    const Row* _shownGain = nullptr;
};

}  // namespace marrowfen
