// Every part of the engine in one scene. With MARROWFEN_PICTURE set, the picture is saved there.
#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/content/template.h"
#include "engine/nav/walk_agent.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/survey.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

// The block's walking cut has the same 6 by 6 footprint as its model and lies across the walker's
// line from x = -10 to 10. Starting at z = -1 makes the way round the negative side the shorter
// one. The sparks stand at z = -12, away from that way.
constexpr std::string_view kScene = R"({"children": [
    {"position": [101, 100, -101], "rotation": [35, -45, 0],
     "components": [{"type": "Camera", "main": true, "size": 24}]},
    {"name": "Lawn", "components": [
        {"type": "MeshRenderer", "shadow": false,
         "model": {"pieces": [{"rectangle": [200, 200], "height": 0, "color": "#93CF68"}]}},
        {"type": "WalkGround", "boxes": [{"center": [0, 0], "size": [60, 60]}]}]},
    {"name": "Block", "components": [
        {"type": "MeshRenderer",
         "model": {"pieces": [{"rectangle": [6, 6], "height": 5, "color": "#F58A70"}]}},
        {"type": "WalkCut", "boxes": [{"center": [0, 0], "size": [6, 6]}]}]},
    {"name": "Walker", "template": "Prefabs/Pictures/TitleBoy", "position": [-10, 0, -1],
     "components": [{"type": "WalkAgent", "maxSpeed": 5}]},
    {"name": "Sparks", "template": "Prefabs/FX/BuffMoney", "position": [10, 0, -12]},
    {"components": [{"type": "Rect"}, {"type": "Canvas", "master": true}]}]})";

// The 27 characters at size 36 need 972 in one line, so in a width of 470 they must wrap.
constexpr std::string_view kNotice = R"({
    "components": [{"type": "Rect", "anchorMin": 0, "anchorMax": 1},
                   {"type": "Popup", "container": "Card"}],
    "children": [{"name": "Card",
        "components": [{"type": "Rect", "size": [520, 200], "at": [0, 440]}, {"type": "Image"}],
        "children": [{"components": [{"type": "Rect", "size": [470, 170]},
            {"type": "Text", "size": 36, "color": "#403C72", "text":
             "同学们请注意：前方有<color=#FF0000>一块大石头</color>，请绕道而行，不要硬闯。"}]}]}]})";

// Sums the channels, from 0 for black to 3 for white, which is enough to compare two places.
float Brightness(Color color) {
    return color.r + color.g + color.b;
}

template <class Test>
int CountPixels(const Picture& picture, Test&& test) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            count += test(x, y) ? 1 : 0;
        }
    }
    return count;
}

class WholeEngineTest : public RuntimeTest {
protected:
    static Picture Draw() {
        Picture picture;
        Shared<Renderer>().DrawToPicture(picture);
        return picture;
    }

    // Gives how many pixels that changes.
    static int TakeAway(Node& node) {
        const Picture with = Draw();
        // No time passes between the two pictures, so nothing but this node differs. It stays
        // inactive afterwards and is missing from later pictures.
        node.SetActive(false);
        const Picture without = Draw();
        return CountPixels(with, [&](int x, int y) { return with.At(x, y) != without.At(x, y); });
    }
};

TEST_F(WholeEngineTest, AFigureWalksRoundALitBlockPastParticlesAndUnderAPopUp) {
    Node& scene = Build(kScene);
    Node& walker = scene.At("Walker");
    walker.GetInChildren<Animator>().Play("XueSheng_zou");
    auto& agent = walker.Get<WalkAgent>();
    agent.destination = {10, 0, -1};
    agent.SearchPath();
    // The popup is looked up by name under this path, so its content must be provided before it is
    // created.
    Resources::Provide("Prefabs/UI/Popups/Notice", Json::Parse(kNotice));
    Popups::Create("Notice").Show();
    RunSeconds(2.2F);
    // At speed 5 the walker has covered 11: about 7 to the block's corner at (-3.5, -3.5) and 4
    // along its side, so x is near 0.5.
    EXPECT_LT(std::abs(walker.Position().x), 3);
    EXPECT_LT(walker.Position().z, -3) << "it is beside the block, not in it";

    if (const char* file = std::getenv("MARROWFEN_PICTURE")) {
        // Saved before anything is taken away, so the file shows the whole scene.
        Draw().SavePng(file);
    }
    EXPECT_GT(TakeAway(scene.At("Sparks")), 50);
    const Picture picture = Draw();
    const auto seenAt = [&picture](Vec3 point) {
        const glm::ivec2 pixel(Camera::Main()->WorldToScreen(point));
        // Screen y counts up from the bottom and picture rows count down from the top, hence the
        // flip.
        return Brightness(picture.At(pixel.x, picture.height - pixel.y));
    };
    // Compares the middle of the top with a point on the side facing positive x.
    EXPECT_GT(seenAt({0, 5, 0}), seenAt({3, 2.5F, 1}) + 0.1F) << "its top is lit";
    // Both points are on the lawn, one just beside the block and one 10 further off.
    EXPECT_LT(seenAt({4, 0, 2}), seenAt({14, 0, 2}) - 0.1F) << "it casts a shadow";
    // Matches pure red exactly, the colour of the tagged words, so blended edge pixels are not
    // counted.
    const auto isRedInk = [&picture](int x, int y) { return picture.At(x, y) == Color{1, 0, 0}; };
    EXPECT_GT(CountPixels(picture, isRedInk), 300);
    EXPECT_FALSE(SurveyInterface().at(0).overflows) << "the text wraps";

    // The whole way round is about 21, or 4.2 seconds, and 6.2 will have passed.
    RunSeconds(4);
    EXPECT_TRUE(agent.HasArrived());
    // The walker is taken away last, since the arrival check needs it still active.
    EXPECT_GT(TakeAway(walker), 1000);
}

}  // namespace
}  // namespace marrowfen
