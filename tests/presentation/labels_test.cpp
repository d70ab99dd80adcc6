/*
 * Drives the labels that float over world objects: countdown circles, money amounts, speech
 * bubbles, need bars and faces. A test broadcasts a request together with the object it belongs
 * to, lets game time run, and then looks through the panel's children to see which labels are
 * active and what they say. Requests, camera moves and resets all reach the panel as events. The
 * exact seconds matter, because a label appears, changes and goes as the clock runs.
 */
#include "core/events/event_manager.h"
#include "engine/render/camera.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/rect.h"
#include "presentation/labels/object_ui_panel.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using Need = StudentPropertyName;
using Texts = std::vector<std::string>;

class LabelsTest : public RuntimeTest {
protected:
    LabelsTest()
        : camera(Build(R"({"position": [0, 60, -80], "rotation": [35, 0, 0],
                           "components": [{"type": "Camera", "main": true, "size": 30}]})")),
          panel(Build(R"({"components": [{"type": "Rect"}, {"type": "Canvas"}],
                          "children": [{"template": "Prefabs/UI/ObjectUIPanel"}]})")
                    .Child(0)),
          student(Node::Create("Student")) {
        RunSeconds(1);
    }

    static void Ask(Node& over, const ObjUIParameter& request) {
        EventManager::OnShowObjUI().BroadCastEvent(over, request);
    }

    // Tells a label in use by its active flag and its node name, since idle labels stay in the
    // panel as inactive children.
    std::vector<Node*> Visible(std::string_view kind) const {
        std::vector<Node*> labels = panel.Children();
        std::erase_if(labels, [kind](const Node* label) {
            return !label->IsActiveSelf() || label->Name() != kind;
        });
        return labels;
    }

    Texts VisibleTexts() const {
        Texts texts;
        for (const Text* text : panel.AllInChildren<Text>(Inactive::Skip)) {
            texts.push_back(text->PlainText());
        }
        return texts;
    }

    // These refer to nodes the fixture does not own, so a test that destroys one must leave the
    // reference alone afterwards.
    Node& camera;
    Node& panel;
    Node& student;
};

TEST_F(LabelsTest, LabelStaysOverItsObjectAndKeepsTimeOutOfSight) {
    Ask(student, CircleProgressParameter(4));
    student.SetPosition({7, 0, 3});
    RunSeconds(1);
    Node& circle = *Visible("Circle").at(0);
    // The circle sits over a point 6 units above its object, and the object moved after the
    // request, so this also shows that the label follows.
    const Vec2 overHead(camera.Get<Camera>().WorldToScreen({7, 6, 3}));
    EXPECT_LT(glm::distance(circle.Get<Rect>().ScreenBox().Center(), overHead), 0.1);

    camera.SetPosition({200, 60, -80});
    EventManager::OnMoveCamera().BroadCastEvent();
    EXPECT_TRUE(Visible("Circle").empty());
    RunSeconds(2);
    camera.SetPosition({0, 60, -80});
    EventManager::OnMoveCamera().BroadCastEvent();
    // One second in view and two out of it make 3 of the 4 seconds, hence 0.75. The 1.2 seconds
    // below bring the total to 4.2 and end the label.
    EXPECT_NEAR(circle.Get<ProgressBar>().Value(), 0.75, 0.01);
    RunSeconds(1.2F);
    EXPECT_TRUE(Visible("Circle").empty());
}

TEST_F(LabelsTest, NewAmountReplacesTheOldAndLivesItsOwnTime) {
    EXPECT_EQ(panel.ChildCount(), 50);
    // Enough to come round to the first label of the pool again.
    for (int tap = 0; tap < 10; ++tap) {
        Ask(student, MoneyNumParameter(30));
        RunSeconds(0.1F);
    }
    Ask(student, MoneyNumParameter(12.5F));
    // The new amount is still up 1.5 seconds after its own request and gone at 1.7, whatever time
    // the earlier amounts had used.
    RunSeconds(1.5F);
    EXPECT_EQ(VisibleTexts(), Texts{"+12.5"});
    RunSeconds(0.2F);
    EXPECT_EQ(VisibleTexts(), Texts{});
    EXPECT_EQ(panel.ChildCount(), 50);
}

TEST_F(LabelsTest, AnAmountWaitsForAnOlderOneInItsWay) {
    Node& neighbour = Node::Create("Neighbour");
    neighbour.SetPosition({1, 0, 0});
    Ask(student, MoneyNumParameter(1));
    RunSeconds(1);
    // One unit away is close enough to collide, so +2 stays hidden until +1 has ended. Ten units
    // away, +3 shows at once beside +2.
    Ask(neighbour, MoneyNumParameter(2));
    EXPECT_EQ(VisibleTexts(), Texts{"+1"});
    RunSeconds(1);
    EXPECT_EQ(VisibleTexts(), Texts{"+2"});
    student.SetPosition({10, 0, 0});
    Ask(student, MoneyNumParameter(3));
    EXPECT_EQ(VisibleTexts().size(), 2U);
}

TEST_F(LabelsTest, BubblesAreLimitedByPlaceAndOneToASpeaker) {
    Ask(student, DialogBubbleParameter(5, "先说的", 7));
    Ask(student, DialogBubbleParameter(5, "后说的", 7));
    EXPECT_EQ(VisibleTexts(), Texts{"先说的"});
    // The totals include the student's bubble and those of earlier passes, so the three passes add
    // 1, 2 and 4. Six speakers try each time, more than a pass can take.
    for (const auto& [roomType, total] : {std::pair(7, 2U), {3, 4U}, {-1, 8U}}) {
        for (int speaker = 0; speaker < 6; ++speaker) {
            Node& apart = Node::Create("Speaker");
            // Each bubble showing moves the next speaker 5 units down, which keeps a new bubble
            // clear of the others.
            apart.SetPosition({0, -5.0F * static_cast<float>(Visible("Bubble").size()), 0});
            Ask(apart, DialogBubbleParameter(5, "你好", roomType));
        }
        EXPECT_EQ(Visible("Bubble").size(), total);
    }

    student.Destroy();
    RunFrames(2);
    EXPECT_EQ(Visible("Bubble").size(), 7U);
    EventManager::OnResetUI().BroadCastEvent();
    EXPECT_EQ(VisibleTexts(), Texts{});
    Ask(Node::Create("Speaker"), DialogBubbleParameter(5, "你好", 3));
    EXPECT_EQ(Visible("Bubble").size(), 1U);
}

TEST_F(LabelsTest, NeedBarsFillAndThenShowEachGain) {
    Ask(student, PropertyProgressParameter({{Need::Clean, 0, 200, 100, 112.5F},
                                            {Need::Default, 0, 200, 0, 1},
                                            {Need::Mood, 0, 200, 50, 46}},
                                           2));
    // There is no bar for Default, so its entry is logged once and does not stop the other two.
    EXPECT_EQ(Logged("defaultProgress"), 1);
    RunSeconds(1);
    const Node& bars = Visible("NeedBars").at(0)->At("Bars");
    // Halfway through the 2 seconds the bar stands halfway from 100 to 112.5, which is 106.25 out
    // of 200.
    EXPECT_NEAR(bars.At("cleanProgress").Get<ProgressBar>().Value(), 106.25 / 200, 1e-3);
    EXPECT_FALSE(bars.At("studyProgress").IsActiveSelf());
    // Gains follow one at a time after the filling: +12 at 2.5 seconds, -4 at 4 and nothing at
    // 5.5. The gain of 12.5 is worded without its fraction.
    for (const Texts& expected : {Texts{"+12"}, Texts{"-4"}, Texts{}}) {
        RunSeconds(1.5F);
        EXPECT_EQ(VisibleTexts(), expected);
    }
    EXPECT_TRUE(Visible("NeedBars").empty());
}

TEST_F(LabelsTest, FaceLastsWhileTheNeedIsLowAndGivesWayToOtherLabels) {
    float satiety = 0;
    // The label goes on calling this lambda, which reads the local by reference, so changing
    // satiety later is enough to end the face.
    const ExpressionParameter hungry([&satiety] { return satiety; }, Need::Satiety);
    // A request at 39 picks the sad face, and 40 ends it. A request at 40 picks the angry face,
    // and 100 ends that.
    for (const auto& [face, low, relief] :
         {std::tuple("Card/sad", 39.0F, 40.0F), {"Card/angry", 40.0F, 100.0F}}) {
        satiety = low;
        Ask(student, hungry);
        Ask(student, hungry);
        ASSERT_EQ(Visible("Face").size(), 1U);
        const Node& label = *Visible("Face")[0];
        EXPECT_TRUE(label.At(face).IsActiveSelf());

        Ask(student, MoneyNumParameter(1));
        RunSeconds(1);
        EXPECT_FALSE(label.IsActiveSelf());
        // By now the amount has ended and the label is back, but with its satiety property group
        // in place of the face.
        RunSeconds(2);
        EXPECT_TRUE(label.At("Card/propertyGroup/satiety").IsActiveInHierarchy());
        EXPECT_FALSE(label.At(face).IsActiveSelf());

        satiety = relief;
        RunFrames(1);
        EXPECT_TRUE(Visible("Face").empty());
    }
}

}  // namespace
}  // namespace marrowfen
