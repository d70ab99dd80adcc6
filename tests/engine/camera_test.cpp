/*
 * Checks that a camera's conversions between ground, viewport, screen and clip space undo or match
 * one another, with a parallel and a perspective lens. It then checks how the shown camera is
 * chosen when there are several.
 */
#include "engine/render/camera.h"

#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using CameraTest = RuntimeTest;

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    for (const char* lens : {R"("size": 30)", R"("fieldOfView": 50)"}) {
        const auto& camera = Build(fmt::format(R"({{"position": [100, 100, -100],
            "rotation": [35, -45, 0], "components": [{{"type": "Camera", {}}}]}})",
                                               lens))
                                 .Get<Camera>();
        const Vec3 ground = camera.GroundPoint({0.2F, 0.7F});
        EXPECT_EQ(ground.y, 0);
        const Vec3 viewport = camera.WorldToViewport(ground);
        EXPECT_LT(glm::distance(Vec2(viewport), {0.2F, 0.7F}), 1e-4F) << lens;
        EXPECT_LT(glm::distance(camera.ViewportToWorld(viewport), ground), 1e-2F) << lens;
        // On the screen of 540 by 960, 0.2 * 540 = 108 and 0.7 * 960 = 672.
        EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(ground)), {108, 672}), 0.1F) << lens;
        // Clip space runs from -1 to 1, so 0.2 becomes -0.6 and 0.7 becomes 0.4. The division by w
        // matters for the perspective lens.
        const Vec4 clip = camera.GetView().worldToClip * Vec4(ground, 1);
        EXPECT_LT(glm::distance(Vec2(clip) / clip.w, {-0.6F, 0.4F}), 1e-3F) << lens;

        EXPECT_TRUE(camera.Sees(ground));
        EXPECT_FALSE(camera.Sees(camera.GroundPoint({1.01F, 0.5F})));
        // The top left corner is the one that reaches farthest towards -x.
        EXPECT_LT(camera.GroundPoint({0, 1}).x, camera.GroundPoint({1, 1}).x);
    }
}

TEST_F(CameraTest, AnotherCameraCanBeShownWhileTheMainOneStaysMain) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // The camera with priority 9 does not draw and must never be shown. Eyes outranks the main
    // one, but not until its node is active.
    Node& main = Build(R"({"components": [{"type": "Camera", "main": true}], "children": [
        {"components": [{"type": "Camera", "draws": false, "priority": 9}]},
        {"name": "Eyes", "active": false, "components": [{"type": "Camera", "priority": 1}]}]})");
    EXPECT_EQ(Camera::Shown(), &main.Get<Camera>());
    main.At("Eyes").SetActive(true);
    EXPECT_EQ(Camera::Shown(), &main.At("Eyes").Get<Camera>());
    EXPECT_EQ(Camera::Main(), &main.Get<Camera>());
}

}  // namespace
}  // namespace marrowfen
