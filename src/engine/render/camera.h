// A point of view on the world, looking along its node's forward axis. Its conversions need no GL.
//
// A viewport point runs from (0, 0) at the bottom left of the screen to (1, 1) at the top right; a
// screen point is the same in pixels. The z of either is the distance in front of the camera.
#pragma once

#include "engine/base/geometry.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace marrowfen {

class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    // The first active camera marked `main`; null when there is none.
    static Camera* Main();
    // The active camera that the frame is drawn from; null when there is none.
    static Camera* Shown();

    // Half the height of an orthographic view.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const;
    // Where the line of sight through a viewport point meets the plane y = 0; fails when level.
    Vec3 GroundPoint(Vec2 viewportPoint) const;
    // Whether the point's viewport x and y are both within 0 to 1.
    bool Sees(Vec3 point) const;

    View GetView() const;

private:
    void OnCreate() override;
    // Half the width and height of the view at a distance.
    Vec2 HalfExtent(float distance) const;

    bool _main = false;
    bool _draws = true;
    int _priority = 0;
    float _size = 20;
    // Top to bottom, in degrees; 0 for an orthographic camera.
    float _fieldOfView = 0;
};

}  // namespace marrowfen
