// A shift at a work point: cycles of work, each ended by the event, until the worker stops working.
// One who serves students waits for a student before each cycle.
#pragma once

#include "roles/steps/item_step.h"

namespace marrowfen {

class Worker;

namespace RE::MetaEvents {

class Work final : public ItemStep {
public:
    explicit Work(Worker& worker);

    void SetActionLasting(bool isLasting) { _isLasting = isLasting; }

private:
    enum Step { kWalkToItem, kWalkToAct, kIdle, kWork, kStopUse };

    void NextStep() override;

    void WalkToItem();
    void WalkToAct();
    void Idle();
    bool TakeNextStudent();
    void StopUse();

    Worker& _worker;
};

}  // namespace RE::MetaEvents
}  // namespace marrowfen
