// A ring that fills while someone is busy.
#pragma once

#include "presentation/labels/floating_label.h"

namespace marrowfen {

class ProgressBar;

class CircleLabel final : public FloatingLabel {
public:
    static void Describe(Fields<CircleLabel>& fields);

    void SetAni(const ObjUIParameter& request) override;
    void Show(float age) override;

private:
    Ref<ProgressBar> _ring;
    float _duration = 0;
};

}  // namespace marrowfen
