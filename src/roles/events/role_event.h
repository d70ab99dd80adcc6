// A role event is the plan a character follows for one purpose: a visit, a shift, leaving school.
// It owns its behaviour steps, runs one at a time, and winds down through its end step when the
// character must turn to something else. Its role owns it, and enters it again and again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/world_uid.h"
#include "roles/steps/meta_event.h"

namespace marrowfen {

class Role;

namespace RE {

class RoleEvent {
public:
    // Seconds between checks on an activity. The events' timers count checks, not frames.
    static constexpr float CHECK_INTERVAL = 0.1F;

    RoleEvent(const RoleEvent&) = delete;
    RoleEvent& operator=(const RoleEvent&) = delete;
    virtual ~RoleEvent() = default;

    // An override calls this first, and then enters its first step.
    virtual void OnEnter();
    void OnUpdate();
    void RoleReachedTarget() const { CurrentStep().OnTargetReached(); }

    // Enters the event anew. The callback runs once the character is in its target room.
    void StartEvent(std::function<void()> onArrival);
    // Asks the event to wind down; the next event, if any, follows it.
    void PrepareExit(RoleEvent* next);
    // The same, with a callback for when it has ended.
    void EndingEvent(std::function<void()> onEnd);
    bool IsFollowedBy(const RoleEvent& next) const { return _nextEvent == &next; }
    bool IsCanChangeRE() const { return !CurrentStep().IsActing && _isCanBreak; }

    MetaEvents::MetaEvent& CurrentStep() const {
        return *_metaEvents.at(static_cast<size_t>(CurMEName));
    }

    bool isCompleted = false;
    // It has been asked to end.
    bool isCompleting = false;
    // The key of the current step: its position among the steps.
    int CurMEName = 0;

protected:
    explicit RoleEvent(Role& r) : role(r) {}

    // The key of the step that takes the character out of a room.
    virtual int GetEndName() = 0;
    // The check on the current step's activity.
    virtual void RoleActionCondition() {}
    // Chooses what follows a step that has ended.
    virtual void MoveNextTarget() = 0;
    virtual void OnExit();

    // In the order of their keys.
    template <class Step, class... Args>
    Step& AddStep(Args&&... args) {
        auto step = std::make_unique<Step>(std::forward<Args>(args)...);
        return static_cast<Step&>(*_metaEvents.emplace_back(std::move(step)));
    }
    // The walk out of school, to a spawn point drawn now.
    void AddOutSchoolStep();

    void EnterEvent(int next) { CurrentStep().RunNextEvent(*this, next, false); }
    void EnterEvent(Uid targetUid, int next);
    // Whether or not the current step may be interrupted.
    void ForceEvent(int next) { CurrentStep().RunNextEvent(*this, next, true); }
    // Counts one check on checkTimer, and completes the activity once `seconds` have been counted.
    bool CompleteAfter(float seconds);
    // Takes the character off the campus for good.
    void RemoveRole();

    Role& role;
    float checkTimer = 0;
    float waitTimer = 0;
    // Cleared during an activity that must not be interrupted.
    bool _isCanBreak = true;
    std::function<void()> startAction;

private:
    void HandOver();
    void WindDown();
    void UpdateStep();

    std::vector<std::unique_ptr<MetaEvents::MetaEvent>> _metaEvents;
    RoleEvent* _nextEvent = nullptr;
    std::function<void()> _endAction;
    float checkInterval = 0;
};

}  // namespace RE
}  // namespace marrowfen
