/*
 * Keeps the left-hand badges in step with the show and hide events. A show marks the badge, slides
 * its face in and starts its countdown; the hide event, the end of the countdown and a UI reset
 * all lead to OnLeftUIHide, which takes it away again. The isShown flag of each Badge makes a
 * repeated show or hide do nothing, and the stored handles let a new slide replace the one before.
 */
#include "ui/main_screen/left_badges.h"

#include "core/events/event_manager.h"
#include "core/time_util.h"
#include "engine/content/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget_tweens.h"
#include "progression/events/special_event_manager.h"

namespace marrowfen {
namespace {

constexpr float kOutsideX = -200;
constexpr float kSlideInSeconds = 0.6F;
constexpr float kSlideOutSeconds = 0.4F;

}  // namespace

void LeftBadges::Describe(Fields<LeftBadges>& fields) {
    fields.Field("LeftGOs", &LeftBadges::LeftGOs);
}
MARROWFEN_COMPONENT(LeftBadges);

void LeftBadges::OnCreate() {
    AutoRelease(EventManager::OnLeftUIShow().Subscribe(this, &LeftBadges::OnLeftUIShow));
    AutoRelease(EventManager::OnLeftUIHide().Subscribe(this, &LeftBadges::OnLeftUIHide));
    // Events and buffs end with their campus.
    AutoRelease(EventManager::OnResetUI().Subscribe(this, &LeftBadges::HideAll));
    for (const Ref<Node>& badge : LeftGOs) {
        badge->SetActive(false);
    }
}

void LeftBadges::OnLeftUIShow(LeftUIName name, int seconds) {
    Badge& badge = _badges[name];
    // A show for a badge that is already up is dropped along with its seconds, so the countdown
    // under way keeps its own time.
    if (std::exchange(badge.isShown, true)) {
        return;
    }
    NodeOf(name).SetActive(true);
    const Node& face = NodeOf(name).Child(0);
    face.Get<Rect>().SetAnchoredPosition({kOutsideX, 0});
    // A slide-out may still be under way. Left running, it would pull the face back out and its
    // closing call would switch off the node activated above.
    badge.slide.Stop();
    badge.slide = SlideX(face.Get<Rect>(), 0, kSlideInSeconds).Play(*this);
    if (name == LeftUIName::GoodNews || name == LeftUIName::BadNews) {
        face.Get<Button>().onClick.Set(*this,
                                       [] { SpecialEventManager::instance().ShowSEDialog(); });
    }
    badge.countdown = Start(CountDown(name, seconds));
}

void LeftBadges::OnLeftUIHide(LeftUIName name) {
    Badge& badge = _badges[name];
    if (!std::exchange(badge.isShown, false)) {
        return;
    }
    const Node& face = NodeOf(name).Child(0);
    // Cleared before the slide-out begins, so a tap on a badge that is leaving opens nothing.
    face.Get<Button>().onClick.Clear();
    badge.countdown.Stop();
    badge.slide.Stop();
    badge.slide = SlideX(face.Get<Rect>(), kOutsideX, kSlideOutSeconds)
                      .ThenCall([this, name] { NodeOf(name).SetActive(false); })
                      .Play(*this);
}

void LeftBadges::HideAll() {
    // The hide looks up names that are already in the map, so it inserts nothing during this loop.
    for (const auto& [name, badge] : _badges) {
        OnLeftUIHide(name);
    }
}

Routine LeftBadges::CountDown(LeftUIName name, int seconds) {
    const Ref<Text> time = &NodeOf(name).Child(0).At("TimeText").Get<Text>();
    time->GetNode().SetActive(true);
    // With 3 seconds the text is set for 3, 2 and 1, and the badge goes a second after the last;
    // with zero or less the loop is skipped.
    for (; seconds > 0; --seconds) {
        time->SetText(TimeUtil::TimeFormatToMinSeconds(seconds, false));
        co_await Seconds(1);
    }
    time->GetNode().SetActive(false);
    OnLeftUIHide(name);
}

}  // namespace marrowfen
