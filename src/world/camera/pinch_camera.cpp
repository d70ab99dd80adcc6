/*
 * Keeps a child camera named "FXCamera", if there is one, at the orthographic size of the camera
 * being zoomed.
 */
#include "world/camera/pinch_camera.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace marrowfen {

MARROWFEN_COMPONENT(PinchCamera);

void PinchCamera::OnFirstFrame() {
    if (const Node* child = ZoomedCamera().GetNode().Find("FXCamera")) {
        _fxCamera = child->TryGet<Camera>();
    }
}

void PinchCamera::OnLateFrame() {
    // The zoom's own step goes first, so that the size copied below is this frame's and not the
    // last one's.
    PinchZoom::OnLateFrame();
    if (_fxCamera) {
        _fxCamera->SetOrthographicSize(ZoomedCamera().OrthographicSize());
    }
}

}  // namespace marrowfen
