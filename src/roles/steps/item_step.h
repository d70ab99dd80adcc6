// What the steps at an item's point have in common. The point is the role's target on entering;
// however the step ends, the character is off the point and the item at rest.
#pragma once

#include "core/world_uid.h"
#include "roles/steps/meta_event.h"
#include "world/campus/item.h"

namespace marrowfen::RE::MetaEvents {

class ItemStep : public MetaEvent {
public:
    void OnEnter() override;
    void OnExit() override;

protected:
    using MetaEvent::MetaEvent;

    Vec3 WalkPoint() const;
    Node& ActPoint() const;
    void TakePosition();
    // Starts the activity: the item works, and a lasting action plays until the event ends it.
    void StartActing();
    // Plays an action that does not last, once.
    void ActOnce(std::function<void()> then);
    // Does nothing when it is not in position.
    void LeavePosition();

    Ref<Item> _targetItem;
    Uid _targetPointUid = 0;
    // The action loops, rather than being played once at the end.
    bool _isLasting = true;
};

}  // namespace marrowfen::RE::MetaEvents
