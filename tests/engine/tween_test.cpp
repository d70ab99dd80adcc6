/*
 * Plays tweens on one node while a component on another node owns them, so that target and owner
 * can be destroyed separately. The tests let game time run and compare positions and callback
 * counts with the expected timeline.
 */
#include "engine/tween/tween.h"

#include "support/runtime_test.h"

namespace marrowfen {
namespace {

class TweenTest : public RuntimeTest {
protected:
    Node& node = Node::Create("moved");
    Component& owner = Node::Create("owner").Add<Component>();
};

TEST_F(TweenTest, ASequenceStartsEachChangeFromWhereTheLastLeftOff) {
    int calls = 0;
    const TweenHandle handle = Tween::Move(node, {10, 0, 0}, 1)
                                   .With(Tween::Scale(node, Vec3(3), 0.5F))
                                   .ThenWait(1)
                                   .Then(Tween::Move(node, {10, 4, 0}, 1))
                                   .Eased(Ease::Linear)
                                   .ThenCall([&calls] { ++calls; })
                                   .Play(owner);
    RunSeconds(0.5F);
    EXPECT_NEAR(node.Position().x, 5, 0.01);
    EXPECT_EQ(node.LocalScale(), Vec3(3));
    RunSeconds(2);
    EXPECT_LT(glm::distance(node.Position(), Vec3(10, 2, 0)), 0.01F);
    RunSeconds(0.5F);
    EXPECT_EQ(node.Position(), Vec3(10, 4, 0));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.IsPlaying());
}

TEST_F(TweenTest, CompletingMakesTheCallsWhileStoppingOrLosingTheOwnerDoesNot) {
    std::string calls;
    const auto play = [&](char name) {
        // The name is captured by value because the callback outlives this call.
        return Tween::Move(node, kUp, 1).ThenCall([&calls, name] { calls += name; }).Play(owner);
    };
    play('c').Complete();
    play('s').Stop();
    play('o');
    owner.GetNode().Destroy();
    RunSeconds(2);
    EXPECT_EQ(calls, "c");
}

TEST_F(TweenTest, BackAndForthReturnsAndOutlivesItsTarget) {
    Tween::Move(node, {8, 0, 0}, 0.5F).Eased(Ease::Linear).BackAndForth().Play(owner);
    // A round trip takes 1 second, so 2.75 seconds end halfway through the third way back, at 4.
    RunSeconds(2.75F);
    EXPECT_NEAR(node.Position().x, 4, 0.01);
    node.Destroy();
    RunSeconds(1);
}

}  // namespace
}  // namespace marrowfen
