// A speech bubble, whose words appear one character after another.
#pragma once

#include "presentation/labels/floating_label.h"

namespace marrowfen {

class Text;

class BubbleLabel final : public FloatingLabel {
public:
    static void Describe(Fields<BubbleLabel>& fields);

    void SetAni(const ObjUIParameter& request) override;
    void Show(float age) override;

    // The room type of the speaker, by which bubbles are limited.
    int SpokenIn() const { return _roomType; }

private:
    Ref<Text> _text;
    // Longer speeches wrap.
    float _widest = 0;
    int _roomType = DialogBubbleParameter::kOutdoors;
};

}  // namespace marrowfen
