// A Drawer slides its container up from the bottom of the screen, over an overlay that keeps taps
// from what is behind. It begins closed; Show opens it and Hide closes it.
#pragma once

#include "engine/widgets/panel.h"

namespace marrowfen {

class Drawer final : public Panel {
public:
    static void Describe(Fields<Drawer>& fields);

    Drawer() : Panel(State::Hidden) {}

    // Whether a finger is dragging across any drawer.
    static bool IsAnyDragged();
    // Whether a finger is on the overlay, or was during this frame.
    bool IsOverlayTouched() const;

private:
    void Pose(float share) override;

    Ref<Rect> _container;
    Ref<Rect> _overlay;
};

}  // namespace marrowfen
