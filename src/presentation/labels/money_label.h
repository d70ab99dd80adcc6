// An amount of money that rises and fades.
#pragma once

#include "presentation/labels/floating_label.h"

namespace marrowfen {

class Text;

class MoneyLabel final : public FloatingLabel {
public:
    static void Describe(Fields<MoneyLabel>& fields);

    void SetAni(const ObjUIParameter& request) override;
    void Show(float age) override;

private:
    Ref<Text> _text;
    Ref<Rect> _amount;
};

}  // namespace marrowfen
