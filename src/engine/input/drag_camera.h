// Pans the camera on its node over the ground (y = 0), which stays under the dragging finger and
// glides on a little after it lifts. It moves in the frame step, ahead of every late step.
//     { type = "DragCamera" }
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace marrowfen {

class DragCamera : public Component {
public:
    // Ends the glide, for whoever is about to move the camera itself.
    void Stop() { _velocity = Vec3(0); }

private:
    void OnFrame() override;

    Vec3 _velocity{0};
};

}  // namespace marrowfen
