// Pictures drawn through offscreen GL.
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/poser.h"
#include "engine/render/snapshot.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

// Lifts its child "Bone" when it is asked for the pose.
class Lifter : public Component, public Poser {
public:
    void ApplyPose() override {
        ++poses;
        GetNode().At("Bone").SetLocalPosition({0, 10, 0});
    }

    // Calls so far, by which a test tells whether the renderer asked this figure for its pose.
    int poses = 0;
};

// Gives each test a grey floor and a camera above it. A test adds blocks or figures, calls Draw to
// fill `picture`, and reads single points of it with Seen. Seen goes through the camera as it is
// now, so after moving the camera, draw again before looking.
class RendererTest : public RuntimeTest {
protected:
    RendererTest() {
        runtime->SetScreenSize({160, 160});
        Resources::Provide("Floor", Json::Parse(R"({"pieces": [
            {"rectangle": [900, 900], "height": 0, "color": "#C0C0C0"}]})"));
        // The lamp lies at 8.1, just above the box's top at 8, so that the two do not share a
        // plane. As glow it keeps its colour at night; as detail it is left out from afar.
        Resources::Provide("Block", Json::Parse(R"({"pieces": [
            {"rectangle": [4, 4], "height": 8, "color": "#C04040"},
            {"rectangle": [2, 2], "height": 0, "at": [0, 8.1, 0], "color": "#FFFF00", "glow": true,
             "detail": true}]})"));
        Resources::Provide("Limb", Json::Parse(R"({"pieces": [
            {"rectangle": [2, 2], "height": 1, "color": "#0000FF", "bone": "Bone"}]})"));
        Build(R"({"components": [{"type": "MeshRenderer", "model": "Floor", "shadow": false}]})");
        // From 100 up and tilted 35 degrees down, the view's middle meets the floor 100 / tan 35,
        // about 143, away. The turn of 45 degrees splits that into 101 along x and 101 along z, so
        // the picture is centred on the origin.
        camera = &Build(R"({"position": [101, 100, -101], "rotation": [35, -45, 0],
            "components": [{"type": "Camera"}]})")
                      .Get<Camera>();
    }

    static MeshRenderer& Block(Vec3 position = Vec3(0)) {
        Node& node = Build(R"({"components": [
            {"type": "MeshRenderer", "model": "Block", "material": "Material/Item"}]})");
        node.SetPosition(position);
        return node.Get<MeshRenderer>();
    }

    // The Lifter goes on the root, since it looks for "Bone" below its own node. The limb follows
    // that bone, so it is seen 10 higher only if the pose was applied before drawing.
    static Lifter& Figure(Vec3 position) {
        Node& node = Build(R"({"children": [{"name": "Bone"},
            {"components": [{"type": "MeshRenderer", "model": "Limb"}]}]})");
        node.SetPosition(position);
        node.GetInChildren<MeshRenderer>().OwnMaterial();
        return node.Add<Lifter>();
    }

    FrameStats Draw() { return Shared<Renderer>().DrawToPicture(picture); }

    // Screen y and the picture's rows count in opposite directions: in a picture 160 high, y 10.5
    // is row 160 - 1 - 10 = 149. The point has to be in view.
    Color Seen(Vec3 point) const {
        const Vec3 pixel = camera->WorldToScreen(point);
        return picture.At(static_cast<int>(pixel.x),
                          picture.height - 1 - static_cast<int>(pixel.y));
    }

    // Points relative to a block, whose sides are 2 from its middle: floor within its shadow,
    // floor clear of it, and halfway up the side at z = -2, which faces the camera.
    const Vec3 shade{3.2F, 0, 3.6F};
    const Vec3 sunny{6, 0, -6};
    const Vec3 wall{0, 4, -2};
    Camera* camera = nullptr;
    Picture picture;
};

TEST_F(RendererTest, AShadowFollowsItsCasterAndIsRedrawnOnlyWhenItMust) {
    Node& block = Block().GetNode();
    EXPECT_TRUE(Draw().shadowsRedrawn);
    EXPECT_LT(Brightness(Seen(shade)), Brightness(Seen(sunny)) - 0.1F);
    EXPECT_GT(Seen(wall).r, Seen(wall).g + 0.3F);

    // A small step of the camera alone must cost neither new shadows nor rebuilt scenery.
    camera->GetNode().SetPosition({102, 100, -101});
    const FrameStats atRest = Draw();
    EXPECT_FALSE(atRest.shadowsRedrawn);
    EXPECT_EQ(atRest.chunksRebuilt, 0);

    block.SetActive(false);
    Draw();
    EXPECT_EQ(Seen(shade), Seen(sunny));

    const Vec3 away(200, 0, 0);
    block.SetActive(true);
    block.SetPosition(away);
    // Drawn first with the block out of view, then with the camera moved just as far, so that the
    // shadows have to follow the view as well as the caster.
    Draw();
    camera->GetNode().SetPosition(camera->GetNode().Position() + away);
    Draw();
    EXPECT_LT(Brightness(Seen(away + shade)), Brightness(Seen(away + sunny)) - 0.1F);
}

TEST_F(RendererTest, ShadowsDrawnAStripAtATimeKeepUpWithTheViewAndItsCasters) {
    const auto draw = [this] { return Shared<Renderer>().DrawToPicture(picture, Quality::Fast); };
    const auto hasShadow = [this](Vec3 at) {
        return Brightness(Seen(at + shade)) < Brightness(Seen(at + sunny)) - 0.1F;
    };
    Node& eye = camera->GetNode();
    const Vec3 start = eye.Position();
    // Thirty steps each along x and z, then thirty leaps of 15 on both axes, which leave little of
    // the earlier view to reuse.
    for (const Vec3 step : {Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(-15, 0, 15)}) {
        for (int frame = 0; frame < 30; ++frame) {
            eye.SetPosition(eye.Position() + step);
            // The camera began looking at the origin, so its way from the start is also where the
            // middle of its view is now.
            const Vec3 middle = eye.Position() - start;
            Node& block = Block(middle).GetNode();
            draw();
            ASSERT_TRUE(hasShadow(middle)) << frame;
            // The shadow must be gone in the very next picture, not some strips later.
            block.SetActive(false);
            draw();
            ASSERT_FALSE(hasShadow(middle)) << frame;
        }
    }

    const Vec3 middle = eye.Position() - start;
    Block(middle);
    // A new view size spreads the redrawing over 3 to 19 pictures, and the shadow may not be
    // missing from any of them.
    camera->SetOrthographicSize(11);
    int framesOfWork = 0;
    while (draw().shadowsRedrawn) {
        EXPECT_TRUE(hasShadow(middle));
        ASSERT_LT(++framesOfWork, 20);
    }
    EXPECT_GT(framesOfWork, 2);
}

TEST_F(RendererTest, FromAfarSmallRoundThingsHaveFewerSidesAndOnlyWhatIsInViewIsDrawn) {
    Resources::Provide("Posts", Json::Parse(R"({"pieces": [
        {"profile": [0.3, 0, 0.3, 2], "sides": 16, "color": "#0000FF"},
        {"profile": [0.3, 0, 0.3, 2], "sides": 16, "at": [30, 0, 30], "color": "#0000FF"}]})"));
    Build(R"({"components": [{"type": "MeshRenderer", "model": "Posts"}]})");
    constexpr int kFloor = 2;
    camera->SetOrthographicSize(5);
    // About half of the near post's 16 sides face the camera, at 2 triangles each, which makes 16.
    // The post at (30, 0, 30) is out of view and must not count. At size 15 about 4 triangles are
    // left.
    EXPECT_NEAR(Draw().triangles - kFloor, 16, 2);
    camera->SetOrthographicSize(15);
    EXPECT_NEAR(Draw().triangles - kFloor, 4, 2);
    EXPECT_GT(Seen({0, 1, 0}).b, Seen({0, 1, 0}).r + 0.3F);
}

TEST_F(RendererTest, NightPulseAndGreenShowInThePicture) {
    MeshRenderer& block = Block();
    Draw();
    const Color dayFloor = Seen(sunny);
    const Color dayWall = Seen(wall);

    block.OwnMaterial()->SetValue(Material::Property::XZ, 0.7F);
    Draw();
    EXPECT_GT(Brightness(Seen(wall)), Brightness(dayWall) + 0.15F);

    block.SetSharedMaterial(Resources::Load<Material>("Material/GreenPreview"));
    Draw();
    EXPECT_GT(Seen(wall).g, Seen(wall).r + 0.15F);
    // Under this material the block casts no shadow: the floor behind it is as bright as in the
    // sun.
    EXPECT_EQ(Seen(shade), dayFloor);

    block.SetSharedMaterial(Resources::Load<Material>("Material/Outdoor"));
    // Set on the shared material itself, so the floor, which names no material, darkens too. The
    // lamp must keep its exact colour.
    block.SharedMaterial()->SetValue(Material::Property::DayToNight, 1.5F);
    Draw();
    EXPECT_LT(Brightness(Seen(sunny)), Brightness(dayFloor) * 0.6F);
    EXPECT_GT(Seen(sunny).b, Seen(sunny).r + 0.15F);
    EXPECT_EQ(Seen({0, 8.1F, 0}), Color::FromHex("#FFFF00"));
}

TEST_F(RendererTest, SceneryIsMergedCulledAndLosesItsDetailFromAfar) {
    for (int i = 0; i < 100; ++i) {
        // The first hundred stand in view, 0.1 apart; the hundred far off must add neither
        // triangles nor draw calls.
        Block({1 + static_cast<float>(i) / 10, 0, 1});
        Block({400, 0, 400});
    }
    // Of each block, three faces and the lamp; and the floor.
    const FrameStats close = Draw();
    EXPECT_EQ(close.drawCalls, 2);
    EXPECT_EQ(close.triangles, 100 * 8 + 2);
    // From here the lamps are dropped: 6 triangles a block instead of 8, so 602 instead of 802.
    camera->SetOrthographicSize(100);
    EXPECT_EQ(Draw().triangles, 100 * 6 + 2);
}

TEST_F(RendererTest, WhatMovesIsDrawnWhereItIsAndRejoinsTheSceneryAtRest) {
    Node& block = Block({-10, 0, -10}).GetNode();
    Draw();
    // Already drawn at its old place, the block must show at the new one and leave bare floor
    // behind.
    block.SetPosition(Vec3(0));
    Draw();
    EXPECT_GT(Seen(wall).r, Seen(wall).g + 0.3F);
    EXPECT_EQ(Seen(wall + Vec3(-10, 0, -10)), Seen(sunny));
    // Long enough at rest to be taken back into the scenery, where it must still cast its shadow.
    RunSeconds(1.1F);
    Draw();
    EXPECT_LT(Brightness(Seen(shade)), Brightness(Seen(sunny)) - 0.1F);
}

TEST_F(RendererTest, ACrowdIsOneDrawCallAndOnlyThoseInViewArePosed) {
    const Lifter& seen = Figure(Vec3(0));
    const Lifter& unseen = Figure({300, 0, 300});
    for (int i = 0; i < 130; ++i) {
        Figure({8, 0, 8});
    }
    // One call for the floor and one for all 131 figures in view, though each has a material of
    // its own.
    EXPECT_EQ(Draw().drawCalls, 2);
    EXPECT_EQ(seen.poses, 1);
    EXPECT_EQ(unseen.poses, 0);
    // The limb is 1 high and lifted by 10, so its top is at 11.
    EXPECT_GT(Seen({0, 11, 0}).b, Seen({0, 11, 0}).r + 0.5F);
}

TEST_F(RendererTest, AMissingModelIsReportedOnceAndTheRestIsDrawn) {
    Build(R"({"components": [{"type": "MeshRenderer", "model": "Lost"}]})");
    Block();
    // Two pictures, so that a report made for each would come twice.
    Draw();
    EXPECT_EQ(Draw().drawCalls, 2);
    ExpectFailure("Lost");
}

TEST_F(RendererTest, ASnapshotFramesItsSubjectOnAClearGroundWhateverTheHour) {
    // The subject stands away from the origin and has a component of an unknown type; the snapshot
    // has to find the one and do without the other.
    Resources::Provide("Posed", Json::Parse(R"({"position": [70, 0, 0], "children": [
        {"components": [{"type": "NoSuchThing"}, {"type": "MeshRenderer", "model": "Block"}]}]})"));
    const Snapshot snapshot(Json::Parse(R"({"template": "Posed", "size": 64})"), "test");
    const Picture byDay = snapshot.Take();
    EXPECT_EQ(byDay.At(1, 1).a, 0);
    EXPECT_GT(byDay.At(32, 40).r, byDay.At(32, 40).g + 0.3F);
    // Night is set on the game's own material, and the second snapshot must match the first pixel
    // for pixel.
    Resources::Load<Material>("Material/Outdoor")->SetValue(Material::Property::DayToNight, 1.5F);
    EXPECT_EQ(snapshot.Take().pixels, byDay.pixels);
}

TEST(QualityGovernorTest, ForgivesASlowFrameNowAndThenButNotARunOfThem) {
    QualityGovernor governor;
    // Every third frame is slow, 100 in all, but no two in a row, so the quality stays.
    for (int frame = 0; frame < 300; ++frame) {
        governor.Record(frame % 3 == 0 ? 0.2 : 0.01);
    }
    EXPECT_EQ(governor.Current(), Quality::Fine);
    // Ten slow frames in a row lower it, and the 290 quick ones after them do not bring it back.
    for (int frame = 0; frame < 300; ++frame) {
        governor.Record(frame < 10 ? 0.04 : 0.01);
    }
    EXPECT_EQ(governor.Current(), Quality::Fast);
}

}  // namespace
}  // namespace marrowfen
