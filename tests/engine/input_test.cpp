/*
 * Sends fingers and wheel turns to the shared Input and checks who receives them: the interface's
 * shield, the tap targets in the world, or the camera that drags and zooms. The fixture joins a
 * shield, a small world and counters for taps. Input is handled in frames, so the tests run some
 * before they look at the result.
 */
#include "engine/input/input.h"

#include "engine/input/tap_target.h"
#include "engine/render/camera.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

// Takes whatever lands on the lowest 100 pixels.
class BottomBar : public InputShield {
public:
    // Answering true claims the finger, which then belongs to the bar wherever it goes.
    bool OnFingerDown(const Finger& finger) override { return Covers(finger.position); }
    void OnFingerMove(const Finger&) override {}
    void OnFingerUp(const Finger&) override { heard += "up "; }
    void OnFingerCancel(const Finger&) override { heard += "cancel "; }
    bool OnWheel(Vec2 position, float) override { return Covers(position); }
    bool Covers(Vec2 position) override { return position.y < 100; }

    std::string heard;
};

class InputTest : public RuntimeTest {
protected:
    InputTest() {
        input.SetShield(&bar);
        for (TapTarget* target : world.AllInChildren<TapTarget>()) {
            // The target is captured by value, as the loop variable is gone by the time a tap
            // arrives.
            target->onTap.Add(*target, [this, target] { tapped += target->GetNode().Name(); });
        }
        input.onFingerTap.Add(camera, [this](const Finger&) { ++fingerTaps; });
        RunFrames(1);
    }

    // The names of what was tapped by a finger that goes from one point to another.
    std::string Stroke(Vec2 from, Vec2 to) {
        input.Press(0, from);
        RunFrames(1);
        input.Release(0, to);
        RunFrames(1);
        // Hands over the names and empties the record, so the next stroke starts afresh.
        return std::exchange(tapped, {});
    }

    // Pixels divided by the screen size give the viewport's 0 to 1.
    Vec3 GroundAt(Vec2 pixel) const { return camera.GroundPoint(pixel / options.screenSize); }

    const Vec2 middle{270, 480};
    // Members are initialised in the order they are declared, so the world must stand before the
    // camera that is looked up in it. The camera looks at the origin, which puts the hut at the
    // middle of the screen. Bounds surrounds the hut with a collider but has no tap target, and
    // must not catch the taps.
    Node& world = Build(R"({"children": [
        {"name": "Camera", "position": [100, 100, -100], "rotation": [35.264, -45, 0],
         "components": [{"type": "Camera", "main": true}, {"type": "DragCamera"},
                        {"type": "PinchZoom", "Zoom": 40, "ClampMin": 20, "ClampMax": 80}]},
        {"name": "Lawn", "components": [
            {"type": "BoxCollider", "size": [900, 1, 900]}, {"type": "TapTarget"}]},
        {"name": "Hut", "rotation": 30, "scale": 4, "components": [{"type": "TapTarget"}],
         "children": [{"components": [{"type": "BoxCollider"}]}]},
        {"name": "Bounds", "components": [{"type": "BoxCollider", "size": 50}]}]})");
    Camera& camera = world.GetInChildren<Camera>();
    Input& input = Shared<Input>();
    BottomBar bar;
    std::string tapped;
    int fingerTaps = 0;
};

TEST_F(InputTest, ATapReachesTheNearestTargetAndADragIsNoTap) {
    // Moving by a few pixels still counts as a tap. The hut's collider is on a child, so the
    // target is found on its parent.
    EXPECT_EQ(Stroke(middle, middle + Vec2(3, 3)), "Hut");
    EXPECT_EQ(Stroke({100, 700}, {100, 700}), "Lawn");
    world.At("Hut").SetActive(false);
    EXPECT_EQ(Stroke(middle, middle), "Lawn");

    input.Press(0, middle);
    input.Move(0, middle + Vec2(60, 0));
    input.Release(0, middle);
    RunFrames(1);
    EXPECT_EQ(tapped, "") << "a drag that comes back is still a drag";
    // The three strokes above counted, the drag did not.
    EXPECT_EQ(fingerTaps, 3);
}

TEST_F(InputTest, TheInterfaceShieldsTheWorld) {
    const Vec3 ground = GroundAt(middle);
    EXPECT_EQ(Stroke({270, 50}, {270, 50}), "");
    EXPECT_EQ(fingerTaps, 1) << "the finger-tap signal hears taps on the interface too";
    // This finger starts on the bar and ends over the world. The bar hears it lifted, and the
    // world gets neither a tap nor a drag.
    Stroke({270, 50}, middle);
    input.Wheel({270, 50}, 3);
    input.Press(0, {270, 50});
    input.CancelFingers();
    // The finger was cancelled already, so its release adds no further "up".
    input.Release(0, {270, 50});
    RunFrames(5);

    EXPECT_EQ(bar.heard, "up up cancel ");
    EXPECT_EQ(fingerTaps, 1);
    EXPECT_EQ(GroundAt(middle), ground);
    EXPECT_EQ(camera.OrthographicSize(), 40);
}

TEST_F(InputTest, TheGroundStaysUnderTheFingerAndGlidesToRest) {
    Vec2 finger{100, 300};
    const Vec3 held = GroundAt(finger);
    input.Press(0, finger);
    // The finger goes 20 times (5, 8), from (100, 300) to (200, 460), and the same piece of ground
    // must stay under it.
    for (int i = 0; i < 20; ++i) {
        input.Move(0, finger += Vec2(5, 8));
        RunFrames(1);
    }
    EXPECT_LT(glm::distance(GroundAt(finger), held), 0.01F);

    input.Release(0, finger);
    RunSeconds(1);
    const Vec3 rested = GroundAt(finger);
    // The ground glides on after the release. A second later it must be at rest exactly, not
    // merely slow.
    EXPECT_GT(glm::distance(rested, held), 2);
    RunSeconds(1);
    EXPECT_EQ(GroundAt(finger), rested);
}

TEST_F(InputTest, PinchAndWheelZoomAboutTheirPointWithinTheLimits) {
    const Vec2 point{200, 700};
    const Vec3 ground = GroundAt(point);
    input.Press(0, point - Vec2(50, 0));
    input.Press(1, point + Vec2(50, 0));
    input.Release(0, point - Vec2(50, 0));
    input.Release(1, point + Vec2(50, 0));
    RunFrames(1);
    EXPECT_EQ(fingerTaps, 0) << "two fingers are never a tap";

    input.Press(0, point - Vec2(50, 0));
    input.Press(1, point + Vec2(50, 0));
    // The fingers spread from 100 to 160 pixels apart, so the size becomes 40 * 100 / 160 = 25.
    input.Move(0, point - Vec2(80, 0));
    input.Move(1, point + Vec2(80, 0));
    RunFrames(1);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 25);
    // Ends the pinch without a release, so that the wheel is tested with no fingers down.
    input.CancelFingers();

    // Thirty notches either way go past the limits, so the size stops at 80 and at 20. The ground
    // was measured before the pinch, so this also shows that the pinch kept its point.
    for (const auto& [notches, size] : {std::pair(-30.0F, 80.0F), std::pair(30.0F, 20.0F)}) {
        input.Wheel(point, notches);
        RunFrames(1);
        EXPECT_EQ(camera.OrthographicSize(), size);
        EXPECT_LT(glm::distance(GroundAt(point), ground), 0.01F);
    }
}

}  // namespace
}  // namespace marrowfen
