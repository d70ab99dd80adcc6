// A ProgressBar shows a value from 0 to its maximum as the fill of an image. With no travel time it
// is a slider that the code moves.
#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace marrowfen {

class ProgressBar final : public Widget {
public:
    static void Describe(Fields<ProgressBar>& fields);

    float Value() const { return _value; }
    // Shows with the next value.
    void SetMax(float max) { _max = max; }
    // The fill travels there in the bar's own time.
    void SetValue(float value);
    void SetValueAtOnce(float value);
    void SetTravelTime(float seconds) { _seconds = seconds; }

private:
    void OnCreate() override;
    void ShowShare(float share) const;

    float _value = 0;
    float _max = 1;
    // Where the fill is, or is travelling to.
    float _share = 0;
    float _seconds = 0;
    Ref<Image> _fill;
    // Shows the fill as a percentage, if there is one.
    Ref<Text> _percent;
    TweenHandle _travel;
};

}  // namespace marrowfen
