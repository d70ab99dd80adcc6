/*
 * Keeps canvases in sort order, places the rectangles that wait for layout, and flattens the tree
 * into a back-to-front list that serves both tap tests and drawing. A finger that goes down on a
 * node starts the one press, which remembers a control and a scroll view until the finger lifts or
 * is cancelled. Dragging gives up the control but keeps the scroll view. The touched node outlives
 * the press until the next Step.
 */
#include "engine/widgets/interface.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/interface_overlay.h"
#include "engine/widgets/scroll_view.h"

namespace marrowfen {
namespace {

// Layout units.
constexpr float kWheelStep = 90;

// The entry is passed by value, so each child starts from its parent's alpha, clip and tap state,
// and siblings do not affect one another. A widget that hides its node drops the whole subtree.
// Parents are added before children, which puts children in front.
void Collect(ShownRect shown, std::vector<ShownRect>& all) {
    const Rect& rect = *shown.rect;
    for (const Widget* widget : rect.Widgets()) {
        if (widget->HidesNode()) {
            return;
        }
        shown.takesTaps = shown.takesTaps && !widget->RefusesTaps();
    }
    shown.takesTaps = shown.takesTaps && rect.TakesTaps();
    shown.alpha *= rect.Alpha();
    all.push_back(shown);
    // The clip is narrowed only after the rectangle itself was added, so it binds the descendants
    // and not the rectangle's own widgets.
    if (rect.Clips()) {
        shown.clip = shown.clip.Cut(rect.PlacedBox().Transformed(rect.GetNode().WorldMatrix()));
    }
    for (const Rect* child : rect.ChildRects()) {
        shown.rect = child;
        Collect(shown, all);
    }
}

bool Catches(const Rect& rect, Vec2 screenPoint) {
    const Vec2 point = rect.GetNode().ToLocal({screenPoint, 0});
    return std::ranges::any_of(rect.Widgets(), [&](const Widget* widget) {
        return widget->IsActive() && widget->CatchesTapAt(point, rect.PlacedBox());
    });
}

ScrollView* ScrollerOf(const Node& node) {
    auto* scroll = node.TryGetInParents<ScrollView>();
    return scroll && scroll->IsActive() && scroll->CanScroll() ? scroll : nullptr;
}

}  // namespace

Interface::Interface() : System(Phase::Layout), _overlay(std::make_unique<InterfaceOverlay>()) {
    Shared<Input>().SetShield(this);
}

Interface::~Interface() = default;

void Interface::AddCanvas(Canvas& canvas) {
    // Dead references must go first, because the search below dereferences every entry.
    std::erase_if(_canvases, [](const Ref<Canvas>& known) { return !known; });
    const auto isAbove = [&](const Ref<Canvas>& other) {
        return other->SortOrder() > canvas.SortOrder();
    };
    // The canvas goes before the first one with a higher order, so among equal orders the latest
    // added lies in front.
    _canvases.insert(std::ranges::find_if(_canvases, isAbove), &canvas);
}

void Interface::Step() {
    LayOut();
    if (!_press) {
        _touched = nullptr;
    }
}

void Interface::LayOut() {
    // The stored size begins at zero, so the first pass with a real screen also fits the canvases.
    if (const Vec2 screen = Runtime::Current().ScreenSize(); screen != _screenSize) {
        _screenSize = screen;
        for (const Ref<Canvas>& canvas : _canvases) {
            if (canvas) {
                canvas->FitToScreen();
            }
        }
    }
    // The list is taken out before the loop, so a rectangle that is queued during layout joins a
    // new list instead of disturbing this one. A rectangle queued twice is placed once, since its
    // flag is already cleared the second time.
    for (const Ref<Rect>& rect : std::exchange(_dirty, {})) {
        // Laying out one rectangle cleans those below it.
        if (rect && std::exchange(rect->_isDirty, false) && !rect->IsArrangedByParent()) {
            rect->PlaceByAnchors();
        }
    }
}

std::vector<ShownRect> Interface::Shown() {
    LayOut();
    std::vector<ShownRect> all;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas && canvas->IsActive()) {
            Collect({&canvas->GetRect(), 1, {{0, 0}, _screenSize}, true, canvas->Scale()}, all);
        }
    }
    return all;
}

// Searches from the end, as the list runs back to front. The clip is tested in pixels, before the
// point is converted to the rectangle's own space.
Node* Interface::NodeAt(Vec2 screenPoint, const std::vector<ShownRect>& shown) {
    const auto front = std::find_if(shown.rbegin(), shown.rend(), [&](const ShownRect& entry) {
        return entry.takesTaps && entry.clip.Contains(screenPoint) &&
               Catches(*entry.rect, screenPoint);
    });
    return front == shown.rend() ? nullptr : &front->rect->GetNode();
}

Control* Interface::ControlOf(const Node& node) {
    auto* control = node.TryGetInParents<Control>();
    return control && control->IsActive() ? control : nullptr;
}

Interface::Press* Interface::PressOf(const Finger& finger) {
    return _press && _press->finger == finger.id ? &*_press : nullptr;
}

bool Interface::IsOn(const Control& control, Vec2 screenPoint) {
    const Node* node = NodeAt(screenPoint, Shown());
    return node && ControlOf(*node) == &control;
}

// The result says whether the interface takes the finger. A second finger on a node is taken too,
// but does not replace the press.
bool Interface::OnFingerDown(const Finger& finger) {
    Node* node = NodeAt(finger.position, Shown());
    if (node && !_press) {
        _touched = node;
        _press = {finger.id, ControlOf(*node), ScrollerOf(*node)};
        if (_press->control) {
            _press->control->SetPressed(true);
        }
        if (_press->scroll) {
            _press->scroll->Drag(0);
        }
    }
    return node != nullptr;
}

void Interface::OnFingerMove(const Finger& finger) {
    Press* press = PressOf(finger);
    if (!press || !finger.isDrag) {
        return;
    }
    press->isDrag = true;
    if (press->control) {
        // Once the finger drags, the control is forgotten, so lifting the finger will not click
        // it.
        std::exchange(press->control, nullptr)->SetPressed(false);
    }
    if (press->scroll) {
        const Rect& rect = press->scroll->GetRect();
        // Both points are converted to the view's own space, so the content follows the finger at
        // any canvas scale.
        press->scroll->Drag(rect.ScreenToLocal(finger.position).y -
                            rect.ScreenToLocal(finger.previousPosition).y);
    }
}

void Interface::OnFingerUp(const Finger& finger) {
    const Press* press = PressOf(finger);
    Control* control = press && !finger.isDrag ? press->control.Get() : nullptr;
    // Asked again, since its panel may have begun to hide or been covered under the finger.
    const bool isClick = control && IsOn(*control, finger.startPosition);
    // This resets the press, so the control and the answer about the click had to be read before.
    // The click comes last, and its handler finds no press in progress.
    OnFingerCancel(finger);
    if (isClick) {
        control->Click();
    }
}

void Interface::OnFingerCancel(const Finger& finger) {
    if (const Press* press = PressOf(finger)) {
        if (press->control) {
            press->control->SetPressed(false);
        }
        if (press->scroll) {
            press->scroll->Release();
        }
        _press.reset();
    }
}

bool Interface::OnWheel(Vec2 position, float notches) {
    const Node* node = NodeAt(position, Shown());
    if (ScrollView* scroll = node ? ScrollerOf(*node) : nullptr) {
        // Two notches nudge by -180 layout units.
        scroll->Nudge(-notches * kWheelStep);
    }
    return node != nullptr;
}

}  // namespace marrowfen
