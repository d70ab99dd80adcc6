// Walks to the nearest door of the target's room, and through it.
#pragma once

#include "roles/steps/meta_event.h"

namespace marrowfen::RE::MetaEvents {

class EnterRoom final : public MetaEvent {
public:
    explicit EnterRoom(Role& role);

    void OnExit() override;

private:
    void WalkToRoomDoor();
    void PassDoor();
};

}  // namespace marrowfen::RE::MetaEvents
