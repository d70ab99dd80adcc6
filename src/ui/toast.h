// The controller of the pop-up "Toast": a short message that hides by itself.
#pragma once

#include <string>

#include "engine/widgets/popup.h"

namespace marrowfen {

class Toast final : public Component {
public:
    static void Describe(Fields<Toast>& fields);

    void OnShow(std::string text);

private:
    void OnCreate() override;
    void StartAutoHide();

    Ref<Text> mText;
    Ref<Popup> _popup;
    RoutineHandle _autoHide;
};

}  // namespace marrowfen
