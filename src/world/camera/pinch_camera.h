// The campus camera's zoom. It keeps the camera on its child "FXCamera", if any, at the same size.
#pragma once

#include "engine/input/pinch_zoom.h"

namespace marrowfen {

class PinchCamera final : public PinchZoom {
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Ref<Camera> _fxCamera;
};

}  // namespace marrowfen
