/*
 * Checks particle systems built from JSON as game time is run forward: a delayed burst that flies
 * to a home node, and a loop whose count must stay level. Both judge a system by the particles it
 * holds at chosen moments.
 */
#include "engine/render/particle_system.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using ParticleTest = RuntimeTest;

size_t Alive(const ParticleSystem& system) {
    return system.Particles(kNoRotation).size();
}

TEST_F(ParticleTest, ABurstWaitsThenFliesHomeAndLeavesTheGamesRandomNumbersAlone) {
    // A copy of the game's generator. If the particles drew from the original, the two would
    // differ at the end.
    Random untouched = Rng();
    // The blast stands at 50 - 50 = 0 on the x axis, and its home, the parent, at 50.
    const auto& system = Build(R"({"position": [50, 0, 0], "children": [{"name": "Blast",
        "position": [-50, 0, 0], "components": [{"type": "ParticleSystem", "startDelay": 0.5,
        "duration": 0.1, "burst": 5, "speed": [1, 2], "spread": [0, 180], "home": ".."}]}]})")
                             .GetInChildren<ParticleSystem>();
    RunSeconds(0.4F);
    EXPECT_EQ(Alive(system), 0U);
    RunSeconds(0.3F);
    ASSERT_EQ(Alive(system), 5U);
    EXPECT_LT(glm::length(system.Particles(kNoRotation)[0].position), 1);
    // Now 1.48 seconds in, 0.98 after the burst: the particles are almost home. By 1.68 they are
    // gone.
    RunSeconds(0.78F);
    EXPECT_GT(system.Particles(kNoRotation).at(0).position.x, 45);
    RunSeconds(0.2F);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(Rng().Next(), untouched.Next());
}

TEST_F(ParticleTest, ALoopHoldsSteadyUntilItIsRestarted) {
    auto& system = Build(R"({"components": [{"type": "ParticleSystem", "looping": true,
        "duration": 0.5, "rate": 10, "lifetime": 2}]})")
                       .Get<ParticleSystem>();
    RunSeconds(30.05F);
    // Ten a second that live 2 seconds each make 20 at a time, however long the loop has run.
    EXPECT_EQ(Alive(system), 20U);
    EXPECT_TRUE(system.IsPlaying());
    system.Restart();
    // The old particles are dropped and the first new one is there at once.
    EXPECT_EQ(Alive(system), 1U);
}

}  // namespace
}  // namespace marrowfen
