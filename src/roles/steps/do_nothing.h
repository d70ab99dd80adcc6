// Stands idle until the event switches to another step.
#pragma once

#include "roles/steps/meta_event.h"

namespace marrowfen::RE::MetaEvents {

class DoNothing final : public MetaEvent {
public:
    explicit DoNothing(Role& role);
};

}  // namespace marrowfen::RE::MetaEvents
