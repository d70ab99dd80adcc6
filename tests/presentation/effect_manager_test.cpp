/*
 * Checks the effect manager by what it does to materials, particles and callbacks. Each test gets
 * a fresh manager from its prefab and finds the effects as children of the manager's node. Frames
 * have to run between a call and its check, because shading, particles and callbacks move on only
 * with them. Materials are shared resources, so several tests also make sure that they are left as
 * they were found.
 */
#include "presentation/effect_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "presentation/clock_link.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using Name = EffectManager::ParticleName;

// A clock that stands still, so the night value in a frame depends on the chosen hour and minute
// alone.
struct StoppedClock : ClockLink {
    StoppedClock(int atHour, int atMinute) : hour(atHour), minute(atMinute) {}
    int Hour() const override { return hour; }
    int Minute() const override { return minute; }

    int hour;
    int minute;
};

class EffectManagerTest : public RuntimeTest {
protected:
    // Uses the loaded material itself and not a copy, so a change made to the shared one by
    // mistake can be seen.
    static MeshRenderer& Renderer(std::string_view material) {
        Node& node = Node::Create("Model");
        auto& renderer = node.Add<MeshRenderer>();
        renderer.SetSharedMaterial(Resources::Load<Material>(material));
        return renderer;
    }

    static float Night(std::string_view material) {
        return Resources::Load<Material>(material)->GetShading().night;
    }

    EffectManager& effects = Instantiate("Prefabs/Managers/EffectManager").Get<EffectManager>();
};

TEST_F(EffectManagerTest, NightFollowsTheClockAndEndsWithTheManager) {
    // Full night is 1.5. It falls to 0 in the hour from 6:00 and rises again in the hour from
    // 18:00: at 6:30 half is left, 0.75, and at 18:20 a third has come, 0.5. The item material
    // takes a fifth of it, 0.15 at 6:30.
    EXPECT_TRUE(EffectManager::IsInit());
    for (const auto& [hour, minute, night] :
         {std::tuple(5, 59, 1.5F), {6, 30, 0.75F}, {12, 0, 0.0F}, {18, 20, 0.5F}, {23, 0, 1.5F}}) {
        ClockLink::Connect(std::make_unique<StoppedClock>(hour, minute));
        RunFrames(1);
        EXPECT_NEAR(Night("Material/Outdoor"), night, 1e-4) << hour;
        EXPECT_NEAR(Night("Material/Item"), night * 0.2F, 1e-4) << hour;
    }
    // The material outlives the manager, so the night has to be taken back or it would stay on for
    // whoever uses the material next.
    effects.GetNode().DestroyNow();
    EXPECT_EQ(Night("Material/Outdoor"), 0);
}

TEST_F(EffectManagerTest, EveryEffectShowsParticlesActsOnceAndIsReused) {
    for (int number = 0; number <= static_cast<int>(Name::UICard); ++number) {
        int actions = 0;
        for (int round = 0; round < 2; ++round) {
            effects.PlayParticle(static_cast<Name>(number), {1, 2, 3}, Vec3(0), Vec3(0),
                                 [&actions] { ++actions; });
            RunSeconds(0.1F);
            // Effects are played in the order of their numbers and each adds one child, so the
            // number is also the child's index.
            const Node& effect = effects.GetNode().Child(number);
            auto& system = effect.GetInChildren<ParticleSystem>();
            EXPECT_FALSE(system.Particles(kNoRotation).empty()) << effect.Name();
            EXPECT_GT(system.GetModel()->MeshIn({}).TriangleCount(), 0);
            RunSeconds(2);
            // A finished effect is switched off and kept. The second round uses it again, which is
            // why the child count grows by one per effect and not by two.
            EXPECT_FALSE(effect.IsActiveSelf()) << effect.Name();
        }
        EXPECT_EQ(actions, 2);
        EXPECT_EQ(effects.GetNode().ChildCount(), number + 1);
    }
}

TEST_F(EffectManagerTest, MoneyIsPaidAsItReachesItsCounter) {
    bool paid = false;
    effects.PlayParticle(Name::UIMoney, Vec3(0), Vec3(0), Vec3(0), [&paid] { paid = true; });
    const Node& effect = effects.GetNode().Child(0);
    // Stops one and a half frames before the glow begins, when nothing may be paid yet. The three
    // frames run below carry it past that moment.
    RunSeconds(effect.At("Glow").Get<ParticleSystem>().StartDelay() - 1.5F * kFrame);
    EXPECT_FALSE(paid);
    const Vec3 first =
        effect.At("DollarbillBlast").Get<ParticleSystem>().Particles(kNoRotation).at(0).position;
    // The bill's depth is ignored: only its place on the screen has to be within 70 of the
    // counter.
    EXPECT_LT(glm::distance(Vec2(first), {54, 883}), 70);
    RunFrames(3);
    EXPECT_TRUE(paid);
}

TEST_F(EffectManagerTest, AnEffectWithoutATemplateIsOnlyLogged) {
    // From here on the fixture's reference must not be used. The manager is asked for anew and has
    // no template for the effect.
    effects.GetNode().DestroyNow();
    EffectManager::GetInstance().PlayParticle(Name::YanWu);
    EXPECT_EQ(Logged("没有找到该粒子:YanWu"), 1);
}

TEST_F(EffectManagerTest, OnlyThePreviewedItemPulsesAndPreviewsLeaveNothingBehind) {
    MeshRenderer& item = Renderer("Material/Item");
    const Asset<Material> shared = item.SharedMaterial();
    for (int preview = 0; preview < 3; ++preview) {
        effects.Blink(item);
        // A second call for the same renderer must not count twice, and the indoor material is not
        // taken up at all, so one renderer is blinking.
        effects.Blink(item);
        effects.Blink(Renderer("Material/Indoor"));
        RunFrames(5);
        EXPECT_EQ(effects.BlinkingCount(), 1U);
        EXPECT_GE(item.SharedMaterial()->GetShading().pulse, 0.2F);
        // The pulse is on a material of the item's own. On the shared one, every item using it
        // would pulse.
        EXPECT_EQ(shared->GetShading().pulse, 0);
        effects.StopBlink(item);
        EXPECT_EQ(item.SharedMaterial(), shared);
    }
    EXPECT_EQ(effects.BlinkingCount(), 0U);
}

TEST_F(EffectManagerTest, GreenGivesEachRendererItsOwnMaterialBack) {
    for (const std::string name : {"Item", "OutdoorItem", "Indoor"}) {
        MeshRenderer& renderer = Renderer("Material/" + name);
        effects.Green(renderer);
        // The second call finds the preview material already in place and must not remember it as
        // the one to give back.
        effects.Green(renderer);
        RunFrames(5);
        EXPECT_EQ(renderer.SharedMaterial()->Name(), name == "Indoor" ? name : "GreenPreview");
        // Also called for the indoor renderer, which never turned green. It has to keep its
        // material.
        effects.StopGreen(renderer);
        EXPECT_EQ(renderer.SharedMaterial()->Name(), name);
    }
}

}  // namespace
}  // namespace marrowfen
