// Zooms the orthographic camera on its node by pinch or wheel, about the point between the fingers.
//     { type = "PinchZoom", Zoom = 45, ClampMin = 20, ClampMax = 110 }
// A subclass that overrides the late step calls this one first.
#pragma once

#include "engine/scene/component.h"

namespace marrowfen {

class Camera;

class PinchZoom : public Component {
public:
    static void Describe(Fields<PinchZoom>& fields);

    // The camera's orthographic size. Anyone may set it; the late step clamps and applies it.
    float Zoom = 50;
    float ClampMin = 10;
    float ClampMax = 100;

protected:
    void OnLateFrame() override;
    Camera& ZoomedCamera() const;

private:
    // Gestures apply at once, so that late steps see the new size whatever their order.
    void OnFrame() override;
    void ApplyZoom();
};

}  // namespace marrowfen
