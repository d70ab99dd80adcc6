/*
 * Plays a small set of clips on a model with one arm and one hand, and checks poses, fades,
 * transitions, events and speed against values worked out by hand. The constructor provides the
 * clips, and Make then builds the nodes that use them, so each test calls Make before it touches
 * the animator. Events reach a listener on the model's parent, which records the word and where
 * the arm was at that moment.
 */
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

class ClipListener : public Component {
public:
    // Makes Hear callable by the name that the clips give as their action.
    static void Describe(Fields<ClipListener>& fields) {
        fields.Action("Hear", &ClipListener::Hear);
    }
    void Hear(const std::string& word) {
        heard.push_back(word);
        // Read inside the event, so a pose that is not up to date at that moment shows up here.
        armX = GetNode().At("Model/Arm").LocalPosition().x;
    }

    std::vector<std::string> heard;
    float armX = 0;
};
MARROWFEN_COMPONENT(ClipListener);

class AnimationTest : public RuntimeTest {
protected:
    AnimationTest() {
        // A key is a time followed by x, y and z, and a position is added to the node's own. The
        // arm rests at x 1, so Reach ends at 1 + 4 = 5 and Hold keeps it at 1 + 2 = 3.
        Resources::Provide("Test/Clips", Json::Parse(R"({
            "initial": "Rest",
            "clips": {
                "Rest": {"loop": true},
                "Reach": {"length": 2, "events": [{"time": 1, "action": "Hear", "argument": "half"}],
                    "tracks": {"Arm": {"easing": "Linear", "position": [[0,0,0,0], [2,4,0,0]]}}},
                "Wave": {"loop": true, "events": [{"time": 0, "action": "Hear", "argument": "lap"}],
                    "tracks": {"#Hand": {"rotation": [[0,0,0,0], [0.4,0,90,0], [0.5,0,90,0], [1,0,0,0]]}}},
                "Hold": {"fade": 0.5, "tracks": {"Arm": {"position": [[0,2,0,0]]}}},
                "Walk": {"loop": true, "pace": {"parameter": "ground", "speed": 5}}
            },
            "transitions": [
                {"from": "Rest", "to": "Reach", "when": "Status", "is": 1},
                {"from": "Reach", "to": "Wave", "when": "Status", "is": 1, "atEnd": true},
                {"to": "Hold", "when": "Status", "least": 5}
            ]})"));
    }

    void Make(bool poseOnDemand) {
        Node& root = Build(fmt::format(
            R"({{"components": [{{"type": "ClipListener"}}], "children": [{{"name": "Model",
                "components": [{{"type": "Animator", "clips": "Test/Clips", "poseOnDemand": {}}}],
                "children": [{{"name": "Arm", "position": [1,0,0], "children": [{{"name": "Hand"}}]}}]
            }}]}})",
            poseOnDemand));
        // A second Make points these at the newly built nodes, so tests must not keep the old
        // ones.
        listener = &root.Get<ClipListener>();
        animator = &root.GetInChildren<Animator>();
        arm = &root.At("Model/Arm");
    }

    ClipListener* listener = nullptr;
    Animator* animator = nullptr;
    Node* arm = nullptr;
};

TEST_F(AnimationTest, ClipMovesNodesFromTheirOwnPlaceAndHoldsItsEnd) {
    Make(false);
    animator->Play("Reach");
    animator->SetSpeed(2);
    arm->SetLocalScale(Vec3(3));
    // At double speed this is 0.5 seconds into a clip of 2, a quarter of the way: 1 + 4 / 4 = 2.
    RunSeconds(0.25F);
    EXPECT_NEAR(arm->LocalPosition().x, 2, 1e-3);
    EXPECT_NEAR(animator->NormalizedTime(), 0.25, 1e-3);
    // Now 3 clip seconds have passed. The time runs on to 3 / 2 = 1.5, while the arm stays at its
    // last key.
    RunSeconds(1.25F);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 5);
    EXPECT_NEAR(animator->NormalizedTime(), 1.5, 1e-3);
    EXPECT_EQ(arm->LocalScale(), Vec3(3)) << "no clip scales it";

    animator->Play("Reach");
    EXPECT_EQ(animator->NormalizedTime(), 0);
    // Rest has no track for the arm, so the arm must go back to its own place.
    animator->Play("Rest");
    RunFrames(3);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 1);
    animator->Play("Rest");
    EXPECT_GT(animator->NormalizedTime(), 0) << "a loop plays on";
    EXPECT_THROW(animator->Play("Missing"), Failure);
}

TEST_F(AnimationTest, SmoothKeysNeverOvershootAndFadesBlend) {
    Make(false);
    animator->Play("Wave");
    float widest = 0;
    // At 60 frames a second this is one and a half laps. It passes the two equal keys at 90
    // degrees, where a careless curve would swing beyond them, and stops with the hand at 90.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        widest = std::max(widest, AngleBetween(arm->At("Hand").LocalRotation(), kNoRotation));
    }
    EXPECT_NEAR(widest, 90, 0.05);

    animator->Play("Hold");
    // Halfway through the fade of 0.5 seconds, the arm is midway between 1 and 3 and the hand
    // midway between 90 and 0.
    RunSeconds(0.25F);
    EXPECT_NEAR(arm->LocalPosition().x, 2, 1e-3);
    EXPECT_NEAR(AngleBetween(arm->At("Hand").LocalRotation(), kNoRotation), 45, 0.5);
    RunSeconds(0.3F);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 3);
}

TEST_F(AnimationTest, TransitionsFollowParametersAndLoopsRaiseEventsEveryLap) {
    Make(false);
    RunSeconds(1);
    EXPECT_EQ(animator->ClipName(), "Rest");
    animator->SetInteger("Status", 1);
    // Just short of Reach's 2 seconds: the transition to Wave already has its Status but must wait
    // for the end.
    RunSeconds(1.9F);
    EXPECT_EQ(animator->ClipName(), "Reach");
    // Wave began at 2 seconds and it is now 3.5, so its event at time 0 has come twice, at 2 and
    // at 3.
    RunSeconds(1.6F);
    EXPECT_EQ(animator->ClipName(), "Wave");
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"half", "lap", "lap"}));

    // The transition to Hold names no clip to come from and still matches while Hold plays.
    // Entering it again would set its time back to 0.
    animator->SetInteger("Status", 7);
    RunSeconds(0.5F);
    EXPECT_EQ(animator->ClipName(), "Hold");
    EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-3) << "it is not entered again and again";
}

TEST_F(AnimationTest, AddedEventsSurviveLongFramesAndMayRemoveThemselves) {
    Make(false);
    int starts = 0;
    int ends = 0;
    animator->AddEvent("Hold", 0, *listener, [&] {
        ++starts;
        // Removes the event from within its own call, so the second Hold finds none.
        animator->RemoveEvents("Hold");
    });
    // A time of -1 puts the event at the end of the clip.
    animator->AddEvent("Reach", -1, *listener, [&] { ++ends; });
    // One frame now covers more than 16 clip seconds, longer than either clip, and events passed
    // on the way must still be raised.
    animator->SetSpeed(1000);
    for (const char* clip : {"Hold", "Reach", "Hold", "Reach"}) {
        animator->Play(clip);
        RunFrames(3);
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(listener->heard.size(), 2U);
}

TEST_F(AnimationTest, PosingOnDemandGivesTheSameAnswersWhetherOrNotAnyoneLooks) {
    std::vector<float> seenByEvent;
    for (const bool isDrawn : {false, true}) {
        Make(true);
        animator->Play("Reach");
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            if (isDrawn) {
                animator->Pose();
            }
        }
        // Without drawing, the arm was last posed for the event and has stayed there. With
        // drawing, it has moved on.
        EXPECT_EQ(arm->LocalPosition().x == listener->armX, !isDrawn);
        seenByEvent.push_back(listener->armX);
        animator->Pose();
        EXPECT_NEAR(arm->LocalPosition().x, 4, 1e-3);
    }
    // The event comes at 1 second of 2, when the arm is at 1 + 4 / 2 = 3.
    EXPECT_NEAR(seenByEvent[0], 3, 0.05);
    EXPECT_EQ(seenByEvent[0], seenByEvent[1]);
}

TEST_F(AnimationTest, GaitSlowsWithGroundSpeedButNeverPassesTheAnimatorsOwn) {
    Make(true);
    animator->SetSpeed(2);
    // Walk is made for a ground speed of 5. At 20 it would run four times as fast, but the
    // animator's speed of 2 is the limit, and standing still leaves it at 0.4.
    for (const auto& [ground, laps] : {std::pair(5.0F, 1.0), {20.0F, 2.0}, {0.0F, 0.4}}) {
        // Play would let the running loop go on, so JumpTo is used to begin each round at 0.
        animator->JumpTo("Walk", 0);
        animator->SetFloat("ground", ground);
        RunSeconds(1);
        EXPECT_NEAR(animator->NormalizedTime(), laps, 1e-3);
    }
}

}  // namespace
}  // namespace marrowfen
