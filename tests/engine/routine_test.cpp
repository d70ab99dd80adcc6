/*
 * Checks the coroutines and timed calls that a component runs. Narrator adds a letter to its story
 * at each step, and Tell awaits Aside midway, so the string shows how far a routine got and in
 * what order.
 */
#include "engine/scene/frame_time.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

class Narrator : public Component {
public:
    Routine Tell(bool stumble) {
        story += "a";
        Routine aside = Aside(stumble);
        co_await aside;
        story += "d";
        co_await EndOfFrame();
        story += "e";
    }

    std::string story;

private:
    Routine Aside(bool stumble) {
        story += "b";
        co_await Seconds(0.5F);
        if (stumble) {
            Fail("stumbled");
        }
        story += "c";
    }
};

class RoutineTest : public RuntimeTest {
protected:
    Narrator& narrator = Node::Create("narrator").Add<Narrator>();
};

TEST_F(RoutineTest, StartsAtOnceAndResumesThroughNestingOnTime) {
    const RoutineHandle handle = narrator.Start(narrator.Tell(false));
    // Half a second is 30 frames here: after 29 the wait in Aside still holds. The 30th runs
    // through the rest, including the wait for the end of that same frame.
    RunFrames(29);
    EXPECT_EQ(narrator.story, "ab");
    RunFrames(1);
    EXPECT_EQ(narrator.story, "abcde");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ANestedFailureEndsTheWholeRoutine) {
    narrator.Start(narrator.Tell(true));
    RunSeconds(1);
    ExpectFailure("stumbled");
    EXPECT_EQ(narrator.story, "ab");
}

TEST_F(RoutineTest, RepeatingCallsFollowTheTimeScaleAndEndWithTheirOwner) {
    int calls = 0;
    narrator.Repeat(1, 2, [&calls] { ++calls; });
    Time::SetScale(2);
    // At double speed 2.6 seconds are 5.2 of game time, with calls at 1, 3 and 5.
    RunSeconds(2.6F);
    EXPECT_EQ(calls, 3);

    // Switching the node off ends the repeating call, and switching it on does not revive it. The
    // single call ends with the destroyed node.
    narrator.GetNode().SetActive(false);
    narrator.GetNode().SetActive(true);
    narrator.After(1, [&calls] { ++calls; });
    narrator.GetNode().Destroy();
    RunSeconds(5);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace marrowfen
