// Waits in the line of the target's room until it heads it; fails when the line is full. It keeps
// its place afterwards, until its event takes it out of the line.
#pragma once

#include "roles/steps/meta_event.h"

namespace marrowfen::RE::MetaEvents {

class QueueInRoom final : public MetaEvent {
public:
    explicit QueueInRoom(Role& role);

    void OnExit() override;

private:
    void Queue();
};

}  // namespace marrowfen::RE::MetaEvents
