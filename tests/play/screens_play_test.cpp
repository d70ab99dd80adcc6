// Walks every screen in three shapes of window, and holds each to the rules of the interface.
#include <set>

#include "core/constants/ui_const.h"
#include "core/events/event_manager.h"
#include "engine/text/fonts.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/survey.h"
#include "engine/widgets/text.h"
#include "play/offer_play_test.h"
#include "progression/events/special_event_manager.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

// In layout units.
constexpr float kSmallestControl = 64;
// Used both in pixels and in layout units: a control 63.5 units wide still passes for 64, and a
// box may stand half a pixel over the edge.
constexpr float kSlack = 0.5F;
// The air above and below the letters of a line, in type sizes.
constexpr float kAir = 0.15F;

// Where the letters are on the screen, in pixels. The text is laid out in its rect's own units,
// from a corner at zero, then scaled and moved to the rect's place.
Box2 LettersOf(const SurveyedWidget& widget) {
    const Text& text = widget.node->Get<Text>();
    const Rect& rect = widget.node->Get<Rect>();
    const Box2 whole = rect.ScreenBox();
    const Box2 lines = text.LinesIn({Vec2(0), rect.Size()}).Grown({0, -kAir * text.FontSize()});
    // Pixels for each unit of the rect: one 200 units wide and shown over 100 pixels gives 0.5, so
    // a line that begins at 20 lands 10 pixels from the left edge.
    const Vec2 scale = whole.Size() / rect.Size();
    return {whole.min + lines.min * scale, whole.min + lines.max * scale};
}

// Catches leftover markup, unfilled placeholders and badly printed numbers. It is a plain search
// that minds case but not word limits, so a caption with "info" in it is caught by "inf".
bool LooksRaw(std::string_view text) {
    return std::ranges::any_of(
        std::array{"<", ">", "{", "}", "text_", "e+", "nan", "inf"},
        [text](std::string_view mark) { return text.find(mark) != std::string_view::npos; });
}

bool LacksAGlyph(const std::string& text) {
    return std::ranges::any_of(LayOutText(text, {}, {}).glyphs, [](const PlacedGlyph& glyph) {
        return glyph.code != U'\n' && !Shared<Fonts>().Has(glyph.code, glyph.face);
    });
}

bool IsOffScreen(const SurveyedWidget& widget) {
    const Box2 screen = Box2{Vec2(0), Runtime::Current().ScreenSize()}.Grown(Vec2(kSlack));
    const Box2 box = widget.isControl ? widget.node->Get<Rect>().ScreenBox() : LettersOf(widget);
    // A box that holds both corners of the window, half a pixel in, is a backdrop and may run past
    // the edges. In a window of 540x960 these corners are (0.5, 0.5) and (539.5, 959.5), as
    // screen.max already has the slack added.
    const bool isBackdrop = box.Contains(Vec2(kSlack)) && box.Contains(screen.max - 2 * kSlack);
    return !isBackdrop && !widget.node->TryGetInParents<ScrollView>() &&
           !(screen.Contains(box.min) && screen.Contains(box.max));
}

// Gives the first fault found, or an empty text for none, which Report passes over. Controls
// return before the text checks.
std::string_view FaultOf(const SurveyedWidget& widget) {
    if (IsOffScreen(widget)) {
        return "is off the screen";
    }
    if (widget.isControl) {
        // The canvas scale turns pixels back into layout units, so the limit is the same in every
        // window: at a scale of 0.5, 32 pixels are 64 units.
        const Vec2 size = widget.node->Get<Rect>().ScreenBox().Size() / Canvas::Master()->Scale();
        return std::min(size.x, size.y) < kSmallestControl - kSlack ? "is too small to tap" : "";
    }
    if (widget.overflows) {
        return "does not fit";
    }
    if (LooksRaw(widget.text)) {
        return "is not meant for players";
    }
    return LacksAGlyph(widget.text) ? "lacks a glyph" : "";
}

// The frontmost pop-up, or else all but what floats, slides by or lies behind the drawer.
std::vector<SurveyedWidget> FrontLayer() {
    const std::vector<std::string> popups = Observe::PopupNames();
    std::vector<SurveyedWidget> widgets = SurveyInterface();
    std::erase_if(widgets, [&](const SurveyedWidget& widget) {
        // The slash means that only what hangs below the node matches: not the node itself, nor
        // one whose name merely begins the same.
        const auto isBelow = [path = widget.node->Path()](const std::string& name) {
            return path.find(name + "/") != std::string::npos;
        };
        if (!popups.empty()) {
            return !isBelow(popups.back());
        }
        return isBelow("ObjectUIPanel") || isBelow(Observe::IsDrawerOpen() ? "Main" : "EarnGroup");
    });
    return widgets;
}

// Walks by the names of controls and inspects after each step. Faults are added without ending the
// test, so one walk lists them for all the screens it reaches.
class ScreensPlayTest : public OfferPlayTest, public testing::WithParamInterface<Vec2> {
protected:
    ScreensPlayTest() { options.runtime.screenSize = GetParam(); }

    void Inspect() {
        const std::vector<SurveyedWidget> widgets = FrontLayer();
        // With no widgets the loop below would have nothing to fail on.
        EXPECT_FALSE(widgets.empty());
        std::vector<std::pair<const SurveyedWidget*, Box2>> texts;
        for (const SurveyedWidget& widget : widgets) {
            Report(widget, FaultOf(widget));
            if (widget.isControl) {
                continue;
            }
            // Shrunk by half a pixel a side, so that texts which only touch do not count as
            // overlapping.
            const Box2 letters = LettersOf(widget).Cut(widget.box).Grown(Vec2(-kSlack));
            for (const auto& [other, otherLetters] : texts) {
                // A text may be laid on a copy of itself, for a shadow or a second colour.
                if (other->text != widget.text && !letters.Cut(otherLetters).IsEmpty()) {
                    Report(widget, "overlaps " + other->node->Path());
                }
            }
            texts.emplace_back(&widget, letters);
        }
    }

    // Each control has to be reachable from where the one before it led. The half second lets a
    // pop-up open or close before the look.
    void Visit(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            Press(control);
            Run(0.5);
            Inspect();
        }
    }

    void VisitMenus() {
        Inspect();
        for (const char* menu : {"Btn_Task", "Btn_Map", "Btn_Setting", "Clock", "UIButton (2)",
                                 "LeftBottom/DoubleIncome"}) {
            Visit({menu, "Close"});
        }
        Visit({"Btn_Achieve", "学生", "统计", "寝室收入", "员工开支", "Close"});
        Visit({"CardButton", "稀有", "史诗", "获取卡牌", "Close", "Close"});
    }

    void VisitInWorld(std::string_view target) {
        TapInWorld(target);
        Run(1);
        Inspect();
    }

private:
    void Report(const SurveyedWidget& widget, std::string_view fault) {
        const std::string path = widget.node->Path();
        // The path goes into the set only along with a fault, since the insertion comes second in
        // the condition. A widget is thus reported once in a test, with its first fault, however
        // many visits show it again.
        if (!fault.empty() && _reported.insert(path).second) {
            ADD_FAILURE() << path << " \"" << widget.text << "\" " << fault;
        }
    }

    std::set<std::string> _reported;
};

TEST_P(ScreensPlayTest, AYoungCampusItsOffersAndItsEvents) {
    Begin(Staging::SaveWithoutTutorial().Set("lastLoginDate", ""));
    Await("SevenLogin");
    Inspect();
    Press("Plain");
    Run(kPayingSeconds);
    VisitMenus();
    for (const char* target : {"bedroom_3", "bedroom_4", "canteen_0"}) {
        VisitInWorld(target);
        Press("Close");
    }
    for (const int page : {0, 1, 2}) {
        EventManager::OnShowADUI().BroadCastEvent(page, 1);
        Await("AD");
        Inspect();
        Press("Close");
    }

    SpecialEventManager::instance().StartGoodSE();
    RunUntil([] { return Observe::FindControl("GoodNews/Face").has_value(); }, 200);
    Visit({"GoodNews/Face", "Plain"});
    VisitInWorld("Gantanhao");
    Press("Plain");

    Restart(kHour);
    Await("OfflineProfit");
    Inspect();
}

TEST_P(ScreensPlayTest, FullCampusesWithTheirLongestNumbers) {
    options.hasSpecialEvents = false;
    Begin(Staging::FullyBuiltSave().Set("money", 99'999'999).Set("diamond", 99'999));
    VisitMenus();
    VisitInWorld("canteen_hall_0");
    Visit({"StaffTag", "Close"});

    Visit({"CardButton", "获取卡牌"});
    Press("Box1/CostButton");
    Await("DrawCards");
    Inspect();
    // The nodes are gathered before the first tap, and each card is tapped where it stood then.
    for (const Observe::UiNode& node : Observe::Ui()) {
        if (node.control && node.path.ends_with("CardItem/Button")) {
            driver->Tap(node.at);
            Run(0.6);
        }
    }
    Await("CardItemMessage");
    Inspect();
    RunUntil([] { return !IsShowing("CardItemMessage"); }, 10);
    Inspect();

    options.map = ToInt(MapID::ChuShi);
    Start(Staging::FullyBuiltSave());
    VisitMenus();
    TimeManager::GetInstance().SetHourAndMinute(0, 29);
    Visit({"LeftBottom/NightToDay", "Close"});
    EventManager::OnShowToast().BroadCastEvent(UIConst::Popup_Toast, "网络异常");
    Await("Toast");
    Inspect();
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreensPlayTest,
                         testing::Values(Vec2(540, 960), Vec2(1080, 2340), Vec2(1280, 720)),
                         [](const auto& size) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names: whole sizes give "540x960", while a fraction would bring in
                             // a dot.
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

}  // namespace
}  // namespace marrowfen
