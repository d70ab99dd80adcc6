/*
 * Shows queued pop-ups one at a time through a shared PopupQueue, which holds the one whose turn
 * it is and those that wait. Show presents a pop-up at once or puts it in line. When the current
 * one has hidden or is destroyed, OnHidden gives the turn to the first waiting one that is still
 * active. Pop-ups that are not queued pass the line by.
 */
#include "engine/widgets/popup.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/scene/runtime.h"
#include "engine/widgets/canvas.h"

namespace marrowfen {
namespace {

constexpr float kSmallestScale = 0.75F;

struct PopupQueue {
    struct Waiting {
        Ref<Popup> popup;
        bool instant;
    };

    void Remove(const Popup& popup) {
        std::erase_if(waiting, [&popup](const Waiting& entry) { return entry.popup == &popup; });
    }

    Ref<Popup> current;
    std::vector<Waiting> waiting;
};

std::string TemplateOf(std::string_view name) {
    return fmt::format("Prefabs/UI/Popups/{}", name);
}

}  // namespace

void Popup::Describe(Fields<Popup>& fields) {
    fields.Inherit<Panel>();
    fields.Field("container", &Popup::_container);
    fields.Field("queued", &Popup::queued).Field("showsInstantly", &Popup::showsInstantly);
    fields.Field("labels", &Popup::labels).Field("images", &Popup::images);
    fields.Field("buttons", &Popup::buttons);
}
MARROWFEN_COMPONENT(Popup);

void Popup::Show(bool instant) {
    PopupQueue& queue = Shared<PopupQueue>();
    if (IsOpen()) {
        Panel::Show(instant);
    } else if (queued && queue.current) {
        // Removing first keeps one entry per pop-up: showing a waiting one again moves it to the
        // back, with the newer `instant`.
        queue.Remove(*this);
        queue.waiting.push_back({this, instant});
    } else {
        Present(instant);
    }
}

void Popup::Present(bool instant) {
    if (queued) {
        // The turn is taken before Panel::Show, because an onShowStart listener may show another
        // queued pop-up, which must then wait.
        Shared<PopupQueue>().current = this;
    }
    if (const Node* parent = GetNode().Parent()) {
        GetNode().SetSiblingIndex(parent->ChildCount() - 1);
    }
    Panel::Show(instant);
}

void Popup::Hide(bool instant) {
    // A waiting pop-up is still Hidden, so for it Panel::Hide changes nothing and leaving the
    // queue is all that happens.
    Shared<PopupQueue>().Remove(*this);
    Panel::Hide(instant);
}

void Popup::OnHidden() {
    PopupQueue& queue = Shared<PopupQueue>();
    if (queue.current != this) {
        return;
    }
    queue.current = nullptr;
    while (!queue.current && !queue.waiting.empty()) {
        // Copied, since the erase would leave a reference dangling. Entries whose pop-up is gone
        // or inactive are dropped, and the loop ends once Present has taken the turn.
        const PopupQueue::Waiting next = queue.waiting.front();
        queue.waiting.erase(queue.waiting.begin());
        if (next.popup && next.popup->IsActive()) {
            next.popup->Present(next.instant);
        }
    }
}

void Popup::Pose(float share) {
    GetRect().SetAlpha(Eased(Ease::OutCubic, share));
    if (_container) {
        // OutBack overshoots 1 before it settles, so an opening container briefly grows past full
        // size: a growth of 1.1 gives a scale of 1.025.
        const float growth = Eased(IsOpen() ? Ease::OutBack : Ease::OutQuad, share);
        _container->GetNode().SetLocalScale(Vec3(glm::mix(kSmallestScale, 1.0F, growth)));
    }
}

bool Popups::Exists(std::string_view name) {
    return Resources::Exists(TemplateOf(name));
}

Popup& Popups::Create(std::string_view name) {
    if (!Canvas::Master()) {
        Fail("there is no master canvas for the pop-up \"{}\"", name);
    }
    return Instantiate(TemplateOf(name), &Canvas::Master()->GetNode()).Get<Popup>();
}

std::vector<Popup*> Popups::OnScreen() {
    std::vector<Popup*> popups;
    if (const Canvas* master = Canvas::Master()) {
        for (const Node* child : master->GetNode().Children()) {
            if (auto* popup = child->TryGet<Popup>(); popup && !popup->IsHidden()) {
                popups.push_back(popup);
            }
        }
    }
    return popups;
}

Popup* Popups::CurrentQueued() {
    return Shared<PopupQueue>().current.Get();
}

}  // namespace marrowfen
