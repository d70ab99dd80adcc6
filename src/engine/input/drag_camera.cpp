#include "engine/input/drag_camera.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_time.h"

namespace marrowfen {
namespace {

// Per second: how fast the remembered speed follows the finger, and how fast a glide dies away.
constexpr float kFollowRate = 25;
constexpr float kGlideDecay = 7;
// World units a second.
constexpr float kRestSpeed = 1;

}  // namespace

MARROWFEN_COMPONENT(DragCamera);

void DragCamera::OnFrame() {
    const WorldGesture& gesture = Shared<Input>().Gesture();
    const float seconds = Time::RealDelta();
    Node& node = GetNode();
    if (gesture.fingers > 0 || gesture.drag != Vec2(0)) {
        const Camera& camera = node.Get<Camera>();
        const Vec3 step = camera.GroundPoint(Vec2(0)) -
                          camera.GroundPoint(gesture.drag / Runtime::Current().ScreenSize());
        node.SetPosition(node.Position() + Flattened(step));
        if (seconds > 0) {
            _velocity = Lerp(_velocity, Flattened(step) / seconds, kFollowRate * seconds);
        }
    } else if (glm::length(_velocity) > kRestSpeed) {
        _velocity *= std::exp(-kGlideDecay * seconds);
        node.SetPosition(node.Position() + _velocity * seconds);
    }
}

}  // namespace marrowfen
