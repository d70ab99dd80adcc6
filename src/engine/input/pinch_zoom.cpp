/*
 * Divides the orthographic size by the frame's pinch factor, then shifts the node so that the
 * ground under the pinch stays in place.
 */
#include "engine/input/pinch_zoom.h"

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace marrowfen {

void PinchZoom::Describe(Fields<PinchZoom>& fields) {
    fields.Field("Zoom", &PinchZoom::Zoom)
        .Field("ClampMin", &PinchZoom::ClampMin)
        .Field("ClampMax", &PinchZoom::ClampMax);
}
MARROWFEN_COMPONENT(PinchZoom);

Camera& PinchZoom::ZoomedCamera() const {
    return GetNode().Get<Camera>();
}

void PinchZoom::OnFrame() {
    const WorldGesture& gesture = Shared<Input>().Gesture();
    if (gesture.pinch == 1) {
        return;
    }
    const Vec2 center = gesture.pinchCenter / Runtime::Current().ScreenSize();
    const Vec3 before = ZoomedCamera().GroundPoint(center);
    // A pinch of 1.25 takes a Zoom of 50 to 40, before clamping.
    Zoom /= gesture.pinch;
    ApplyZoom();
    // Measured after the clamp, so the shift makes up for the size really applied and not the one
    // asked for.
    const Vec3 slip = before - ZoomedCamera().GroundPoint(center);
    GetNode().SetPosition(GetNode().Position() + Flattened(slip));
}

void PinchZoom::OnLateFrame() {
    ApplyZoom();
}

void PinchZoom::ApplyZoom() {
    Zoom = glm::clamp(Zoom, ClampMin, ClampMax);
    ZoomedCamera().SetOrthographicSize(Zoom);
}

}  // namespace marrowfen
