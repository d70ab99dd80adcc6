/*
 * Takes a component through creation and activation and ties its routines to it. Create and
 * SetEnabled both end in RefreshActive, which calls a hook only when the active state changes.
 * Hooks run through Call, which reports a std::exception and does not pass it on.
 */
#include "engine/scene/component.h"

#include "engine/base/failure.h"
#include "engine/base/type_name.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Routine CallRepeatedly(float firstDelay, float interval, std::function<void()> call) {
    co_await Seconds(firstDelay);
    while (true) {
        Guarded("a repeating call", call);
        co_await Seconds(interval);
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshActive();
}

RoutineHandle Component::Start(Routine routine) {
    _hasRoutines = true;
    return Shared<Scheduler>().Start(std::move(routine), this);
}

RoutineHandle Component::After(float seconds, std::function<void()> call) {
    return Start(CallAfter(seconds, std::move(call)));
}

RoutineHandle Component::Repeat(float firstDelay, float interval, std::function<void()> call) {
    return Start(CallRepeatedly(firstDelay, interval, std::move(call)));
}

void Component::StopRoutines() {
    // The flag spares a component without routines the walk through the scheduler's whole list.
    if (std::exchange(_hasRoutines, false)) {
        Shared<Scheduler>().StopAll(*this);
    }
}

std::string Component::Label() const {
    return fmt::format("{} on \"{}\"", TypeName(typeid(*this)), _node->Path());
}

void Component::Create() {
    if (_created || !IsAlive()) {
        return;
    }
    Call(&Component::OnCreate);
    // Set after OnCreate, so that a SetEnabled inside it cannot activate the component too early.
    _created = true;
    RefreshActive();
}

void Component::RefreshActive() {
    const bool active = _created && _enabled && _node->IsActiveInHierarchy();
    if (active == _active) {
        return;
    }
    // Stored before the hook runs, so that a hook which changes the state again is compared with
    // the new one.
    _active = active;
    // True at the first activation alone, so later ones do not ask for a first frame again.
    if (active && !std::exchange(_hadActivation, true)) {
        Runtime::Current().AwaitFirstFrame(*this);
    }
    Call(active ? &Component::OnActivate : &Component::OnDeactivate);
}

void Component::Call(void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        ReportFailure(Label(), error);
    }
}

}  // namespace marrowfen
