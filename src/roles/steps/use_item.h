// A student's or visitor's use of an item: waits its turn, walks up, and acts until the event ends
// it. Fails when the item's line is full.
#pragma once

#include "roles/steps/item_step.h"

namespace marrowfen::RE::MetaEvents {

class UseItem final : public ItemStep {
public:
    explicit UseItem(Role& role);

    void OnExit() override;

private:
    void Queue();
    void WalkToItem();
    void Use();
    void StopUse();
    void ReleasePoint();

    // The point is marked as taken.
    bool _isUsingItem = false;
};

}  // namespace marrowfen::RE::MetaEvents
