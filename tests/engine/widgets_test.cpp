/*
 * Runs the interface widgets in a small runtime, without a game around them. The tests build nodes
 * from JSON, mostly under one master canvas, steer a single finger through Stroke and Tap, and
 * check geometry, the shared click count or the drawn picture. Frames advance only when a test
 * asks for them, so the moments between press, release and hiding can be caught exactly. Positions
 * are screen pixels with y growing upwards.
 */
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layouts.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/survey.h"
#include "engine/widgets/toggle.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

class Ticker final : public Component {
public:
    int frames = 0;

private:
    void OnFrame() override { ++frames; }
};

class WidgetsTest : public RuntimeTest {
protected:
    WidgetsTest() {
        runtime->SetScreenSize({720, 1280});
        canvas = &Build(R"({"components": [{"type": "Rect"},
            {"type": "Canvas", "master": true, "matchWhenWider": 1}]})");
    }

    // `rect` is the Rect's fields, and `more` the components after it.
    Node& Add(std::string_view rect, std::string_view more = {}, Node* parent = nullptr) {
        // Doubled braces come out of fmt as single ones. The comma is added only when more
        // components follow, since JSON allows none at the end of a list.
        return Build(fmt::format(R"({{"components": [{{"type": "Rect", {}}}{}{}]}})", rect,
                                 more.empty() ? "" : ",", more),
                     parent ? parent : canvas);
    }

    Button& AddButton(std::string_view rect, Node* parent = nullptr) {
        auto& button = Add(rect, R"({"type": "Button"})", parent).Get<Button>();
        button.onClick.Add(button, [this] { ++clicks; });
        return button;
    }

    static Popup& MakePopup(const std::string& name, bool queued = true) {
        Resources::Provide("Prefabs/UI/Popups/" + name, Json::Parse(R"({"components": [
            {"type": "Rect", "size": 600}, {"type": "Image"}, {"type": "Popup"}]})"));
        Popup& popup = Popups::Create(name);
        popup.queued = queued;
        return popup;
    }

    // The press and the first move share a frame and the release gets one of its own, so a stroke
    // runs frames + 1 frames. With frames at 5 the finger stops at 0.2, 0.4 and so on up to 1 of
    // the way.
    void Stroke(Vec2 from, Vec2 to, int frames = 1) {
        Shared<Input>().Press(0, from);
        for (int i = 1; i <= frames; ++i) {
            Shared<Input>().Move(0, Lerp(from, to, static_cast<float>(i) / frames));
            RunFrames(1);
        }
        Shared<Input>().Release(0, to);
        RunFrames(1);
    }
    void Tap(Vec2 at) { Stroke(at, at); }

    static constexpr Vec2 kMiddle{360, 640};
    Node* canvas = nullptr;
    int clicks = 0;
};

TEST_F(WidgetsTest, AnchoredRectanglesFollowTheWindow) {
    const auto& bar = Add(R"("anchorMin": [0, 1], "anchorMax": 1, "pivot": [0.5, 1],
                             "size": [-40, 100], "at": [0, -20])")
                          .Get<Rect>();
    for (const auto& [screen, scale] :
         {std::pair(Vec2(540, 960), 0.75F), {{1080, 2340}, 1.5F}, {{1280, 720}, 0.5625F}}) {
        runtime->SetScreenSize(screen);
        const Box2 box = bar.ScreenBox();
        // The scale is width / 720 on tall screens and height / 1280 on the wide one. The bar
        // hangs from the top edge, and its size of -40 takes 20 from either side, so on 540 by 960
        // it spans x from 15 to 525 and y from 870 to 945.
        EXPECT_LT(glm::distance(box.min, Vec2(20 * scale, screen.y - 120 * scale)), 0.01F);
        EXPECT_LT(glm::distance(box.max, screen - 20 * scale), 0.01F);
        EXPECT_LT(glm::distance(bar.ScreenToLocal(box.Center()), Vec2(0, -50)), 0.01F);
    }
}

TEST_F(WidgetsTest, AFittedStackFollowsItsTextsAndItsRows) {
    Node& list = Add(R"("size": [120, 0], "fit": "Height")",
                     R"({"type": "Stack", "across": "Stretch", "padding": 10, "spacing": 5})");
    Node& first = Add(R"("size": 30)", {}, &list);
    auto& text = Add(R"("fit": "Height")", R"({"type": "Text", "size": 20})", &list).Get<Text>();
    const auto& rect = list.Get<Rect>();

    // Padding leaves 100 of the width of 120, which holds five glyphs of size 20 in a row of
    // height 25. The sixth wraps and takes the sum from 80 to 105.
    text.SetText("一二三四五");
    EXPECT_EQ(rect.Size().y, 20 + 30 + 5 + 25);
    text.SetText("一二三四五六");
    EXPECT_EQ(rect.Size().y, 20 + 30 + 5 + 50);
    first.SetSiblingIndex(1);
    EXPECT_LT(first.Get<Rect>().ScreenBox().max.y, text.GetRect().ScreenBox().min.y);
    // An inactive child gives up its spacing as well as its height.
    first.SetActive(false);
    EXPECT_EQ(rect.Size().y, 20 + 50);
    text.GetNode().DestroyNow();
    EXPECT_EQ(rect.Size().y, 20);
}

TEST_F(WidgetsTest, ATextShrinksBeforeItOverflows) {
    auto& text = Add(R"("size": [100, 40])", R"({"type": "Text", "size": 40})").Get<Text>();
    // Five glyphs fit the width of 100 once the size is down from 40 to 20. Six would need less
    // than 17, so the overflow below shows that shrinking stops before that.
    text.SetText("一二三四五");
    EXPECT_FALSE(text.Overflows());
    text.SetText("一二三四五六");
    EXPECT_TRUE(text.Overflows());
}

TEST_F(WidgetsTest, OnlyTheFrontmostThingGetsATap) {
    Button& button = AddButton(R"("size": 20)");
    // The button itself ends 10 from its centre. A hit 30 away on both axes and none at 40 put the
    // edge of its touch area in between.
    Tap(kMiddle + 30.0F);
    EXPECT_EQ(clicks, 1) << "a small control reaches further";
    EXPECT_FALSE(Shared<Input>().IsShielded(kMiddle + 40.0F));

    auto& cover = Add(R"("size": 200)", R"({"type": "Image"})").Get<Image>();
    Tap(kMiddle);
    EXPECT_FALSE(SurveyInterface().at(0).isReachable);
    cover.SetCatchesTaps(false);
    // The stroke ends inside the touch area shown above, so it is the distance dragged that
    // cancels the click.
    Stroke(kMiddle, kMiddle + 25.0F);
    button.SetInteractable(false);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1) << "covered, dragged over, not interactable";
    EXPECT_TRUE(SurveyInterface().at(0).isReachable);

    Canvas::Master()->SetEnabled(false);
    EXPECT_FALSE(Shared<Input>().IsShielded(kMiddle));
    EXPECT_TRUE(SurveyInterface().empty());
}

TEST_F(WidgetsTest, AGridScrollsGlidesAndMasksItsCells) {
    Node& view = Build(R"({"components": [{"type": "Rect", "size": [330, 200], "clips": true},
                                          {"type": "ScrollView", "content": "Content"}],
        "children": [{"name": "Content", "components": [
            {"type": "Rect", "anchorMin": [0, 1], "anchorMax": 1, "pivot": [0.5, 1], "fit": "Height"},
            {"type": "Grid", "cell": 100, "spacing": 10}]}]})",
                       canvas);
    auto& scroll = view.Get<ScrollView>();
    for (int i = 0; i < 13; ++i) {
        AddButton(R"("size": 0)", &scroll.Content());
    }
    // Three cells need 3 * 100 + 2 * 10 = 320 of the 330. Thirteen cells make five rows, 5 * 100 +
    // 4 * 10 = 540 high, and the view of 200 shows two of them, hence six buttons in the survey.
    EXPECT_EQ(scroll.Content().Get<Grid>().Columns(), 3);
    EXPECT_EQ(scroll.Content().Get<Rect>().Size().y, 540);
    EXPECT_EQ(SurveyInterface().size(), 6U);
    Tap(kMiddle - Vec2(0, 150));

    Stroke(kMiddle - Vec2(0, 50), kMiddle + Vec2(0, 50), 5);
    // Position runs from 1 at the top to 0 at the bottom. A drag of 100 over the 540 - 200 = 340
    // that can scroll leaves about 0.71.
    const float letGo = scroll.Position();
    EXPECT_GT(letGo, 0.5F);
    EXPECT_LT(letGo, 0.8F);
    RunSeconds(2);
    EXPECT_EQ(scroll.Position(), 0) << "it glides past the end and springs back";
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, AGroupKeepsOneToggleOn) {
    auto& group = canvas->Add<ToggleGroup>();
    std::string heard;
    for (const char name : {'a', 'b'}) {
        auto& toggle = Add(R"("size": 80)", R"({"type": "Toggle"})").Get<Toggle>();
        toggle.SetGroup(&group);
        toggle.onValueChanged.Add(toggle, [&heard, name](bool on) {
            heard += {name, on ? '+' : '-'};
        });
    }
    // The second click on a leaves it on and reports nothing. The click on b turns a off before b
    // reports itself on.
    for (const size_t index : {0, 0, 1}) {
        group.Toggles().at(index)->Click();
    }
    EXPECT_EQ(heard, "a+a-b+");
}

TEST_F(WidgetsTest, AHiddenPopupRunsButOneThatIsHidingTakesNoTaps) {
    Popup& popup = MakePopup("A");
    AddButton(R"("size": 100)", &popup.GetNode());
    const auto& ticker = popup.GetNode().Add<Ticker>();
    Tap(kMiddle);
    EXPECT_GT(ticker.frames, 0);

    popup.Show(true);
    // The press lands while the popup is shown, and hiding it before the release must cancel the
    // click. The tap after that falls while it is neither open nor hidden.
    Shared<Input>().Press(0, kMiddle);
    RunFrames(1);
    popup.Hide();
    Shared<Input>().Release(0, kMiddle);
    Tap(kMiddle);
    EXPECT_FALSE(popup.IsOpen() || popup.IsHidden());
    EXPECT_EQ(clicks, 0);

    popup.Show();
    RunSeconds(1);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, QueuedPopupsTakeTurnsAndOutliveTheScene) {
    Popup& first = MakePopup("A");
    Popup& withdrawn = MakePopup("B");
    Popup& second = MakePopup("C");
    Popup& toast = MakePopup("D", false);
    // The toast is not queued, so it shows beside first while the others wait. A popup hidden
    // before its turn leaves the queue.
    for (Popup* popup : {&toast, &first, &withdrawn, &second, &second}) {
        popup->Show();
    }
    withdrawn.Hide();
    Resources::Provide("Scenes/9", Json::Parse("{}"));
    Shared<Scenes>().LoadNow(9);
    RunSeconds(1);
    EXPECT_EQ(Popups::OnScreen(), (std::vector{&toast, &first}));

    first.Hide();
    // Two frames are too few for first to finish hiding, and second has to wait for that.
    RunFrames(2);
    EXPECT_TRUE(second.IsHidden());
    RunSeconds(1);
    EXPECT_EQ(Popups::CurrentQueued(), &second);
    second.Hide(true);
    EXPECT_EQ(Popups::OnScreen(), std::vector{&toast});
}

TEST_F(WidgetsTest, FillsMasksAndFadesReachThePicture) {
    // The scale is now 0.5, so the mask reaches 100 by 50 pixels from the centre and the circle
    // has a radius of 100.
    runtime->SetScreenSize({360, 640});
    Add(R"("size": 2000)", R"({"type": "Image", "color": "#000000"})");
    Node& mask = Add(R"("size": [400, 200], "clips": true, "alpha": 0.5)");
    Add(R"("size": 400)", R"({"type": "Image", "fill": 0.75, "fillMethod": "Clockwise",
            "sprite": {"size": 40, "layers": [{"shape": "Ellipse", "color": "#FF0000"}]}})",
        &mask);
    Picture picture;
    EXPECT_LE(Shared<Renderer>().DrawToPicture(picture).drawCalls, 4);

    // Picture rows count downwards, hence 320 - y. Filling 0.75 clockwise from the top leaves out
    // the upper left quarter.
    const auto redAt = [&picture](int x, int y) { return picture.At(180 + x, 320 - y).r; };
    EXPECT_NEAR(redAt(30, 30), 0.5F, 0.02F);
    EXPECT_NEAR(redAt(-30, -30), 0.5F, 0.02F);
    EXPECT_EQ(redAt(-30, 30), 0) << "the last quarter";
    // This point is inside the circle but above the mask's 50. The next is inside the mask but
    // about 107 from the centre.
    EXPECT_EQ(redAt(30, 60), 0) << "beyond the mask";
    EXPECT_EQ(redAt(97, 45), 0) << "beyond the circle";
}

}  // namespace
}  // namespace marrowfen
