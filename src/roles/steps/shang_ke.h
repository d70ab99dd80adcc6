// Takes a class (ShangKe) from the lectern, until the event ends it.
#pragma once

#include "roles/steps/item_step.h"

namespace marrowfen::RE::MetaEvents {

class ShangKe final : public ItemStep {
public:
    explicit ShangKe(Role& role);

private:
    void WalkToItem();
    void WalkToAct();
};

}  // namespace marrowfen::RE::MetaEvents
