// An unhappy face that keeps turning over to show the need it is about, for as long as that is low.
#pragma once

#include <functional>

#include "presentation/labels/floating_label.h"

namespace marrowfen {

class FaceLabel final : public FloatingLabel {
public:
    static void Describe(Fields<FaceLabel>& fields);

    void SetAni(const ObjUIParameter& request) override;
    void Show(float age) override;
    bool IsOver(float /*age*/, float /*duration*/) const override { return !isAniShow(); }

private:
    enum class MoodLevel { Sad, Angry };

    bool isAniShow() const;

    Ref<Node> _card;
    Ref<Node> _face;
    Ref<Node> _needIcon;
    MoodLevel _moodLevel = MoodLevel::Sad;
    std::function<float()> _needValue;
};

}  // namespace marrowfen
