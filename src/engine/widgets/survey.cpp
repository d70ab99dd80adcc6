/*
 * Walks the rectangles the interface shows and reports their controls and texts, keeping the order
 * of that list. Each box is first cut to its clip, and the same list then serves to test what a
 * tap would hit. A node that holds both a control and a text yields two entries.
 */
#include "engine/widgets/survey.h"

#include "engine/widgets/control.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/text.h"

namespace marrowfen {
namespace {

std::string CaptionOf(const Control& control) {
    std::string caption;
    for (const Text* text : control.GetNode().AllInChildren<Text>(Inactive::Skip)) {
        const std::string plain = text->PlainText();
        // A text beneath a nested control belongs to that one and is left out of the outer
        // caption.
        if (!plain.empty() && Interface::ControlOf(text->GetNode()) == &control) {
            caption += (caption.empty() ? "" : " ") + plain;
        }
    }
    return caption;
}

}  // namespace

std::vector<SurveyedWidget> SurveyInterface() {
    const std::vector<ShownRect> shown = Shared<Interface>().Shown();
    std::vector<SurveyedWidget> found;
    for (const ShownRect& entry : shown) {
        const Box2 box = entry.rect->ScreenBox().Cut(entry.clip);
        if (box.IsEmpty() || entry.alpha <= 0) {
            continue;
        }
        Node& node = entry.rect->GetNode();
        if (const auto* control = node.TryGet<Control>(); control && control->IsActive()) {
            // Tests the middle of the visible part, not of the whole rectangle. If something else
            // catches the tap there, the control is still listed, but as not reachable.
            const Node* hit = Interface::NodeAt(box.Center(), shown);
            found.push_back({.node = &node,
                             .text = CaptionOf(*control),
                             .box = box,
                             .isControl = true,
                             .isReachable = hit && Interface::ControlOf(*hit) == control,
                             .isEnabled = control->IsInteractable()});
        }
        const auto* text = node.TryGet<Text>();
        if (text && text->IsActive() && text->GetColor().a > 0 && !text->PlainText().empty()) {
            found.push_back({.node = &node,
                             .text = text->PlainText(),
                             .box = box,
                             .overflows = text->Overflows()});
        }
    }
    return found;
}

}  // namespace marrowfen
