// Walks from a spawn point to the school gate.
#pragma once

#include "roles/steps/meta_event.h"

namespace marrowfen::RE::MetaEvents {

class EnterSchool final : public MetaEvent {
public:
    explicit EnterSchool(Role& role);
};

}  // namespace marrowfen::RE::MetaEvents
