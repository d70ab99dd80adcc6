// Walks to a door of the target's room and out through it, putting away what it carries.
#pragma once

#include "roles/steps/meta_event.h"

namespace marrowfen::RE::MetaEvents {

class OutRoom final : public MetaEvent {
public:
    explicit OutRoom(Role& role);

    void OnExit() override;

private:
    void WalkToRoomDoor();
    void PassDoor();
};

}  // namespace marrowfen::RE::MetaEvents
