/*
 * Takes started routines from wait to wait. Start runs one at once up to its first wait;
 * ResumeTimed and ResumeEndOfFrame later go through ResumeDue, which picks those whose wait is
 * over. Stopping just sets a flag, and ResumeEndOfFrame erases the flagged entries after its loop,
 * so a routine may stop itself or others while the list is being walked.
 */
#include "engine/routine/scheduler.h"

#include "engine/base/failure.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_time.h"

namespace marrowfen {

struct detail::RunningRoutine {
    Routine routine;
    // Only compared: a component stops its routines before it goes.
    const Component* owner = nullptr;
    bool stopped = false;
    Wait::Kind waitsFor = Wait::Kind::Frame;
    // The frame in which the wait began; a wait other than EndOfFrame ends in a later one.
    int64_t waitFrame = 0;
    double wakeTime = 0;
};

namespace {

// Thirty frames of 1/60 s must count as half a second, whatever rounding made of their sum.
constexpr double kTimeSlack = 1e-4;

double ClockOf(Wait::Kind kind) {
    return kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = _running.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto running = _running.lock()) {
        running->stopped = true;
    }
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
    RoutineHandle handle;
    if (owner && !owner->IsAlive()) {
        return handle;
    }
    const auto running =
        std::make_shared<detail::RunningRoutine>(detail::RunningRoutine{std::move(routine), owner});
    // Listed before its first step, so that a StopAll during that step finds it.
    _routines.push_back(running);
    Resume(*running);
    handle._running = running;
    return handle;
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& running : _routines) {
        running->stopped |= running->owner == &owner;
    }
}

void Scheduler::ResumeTimed() {
    ResumeDue(false);
}

void Scheduler::ResumeEndOfFrame() {
    ResumeDue(true);
    std::erase_if(_routines, [](const auto& running) { return running->stopped; });
}

void Scheduler::Clear() {
    // The list is emptied before the routines are destroyed, so destructors of their locals that
    // reach this scheduler do not meet a half-destroyed list.
    const auto routines = std::exchange(_routines, {});
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
    const int64_t frame = Time::Frame();
    // By index, and no further than now: resuming may start more routines.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        // Stays valid when a resumed routine starts others and the vector grows, as the entries
        // live on the heap.
        detail::RunningRoutine& running = *_routines[i];
        if (running.stopped || (running.waitsFor == Wait::Kind::EndOfFrame) != atEndOfFrame) {
            continue;
        }
        if (atEndOfFrame || (frame > running.waitFrame &&
                             ClockOf(running.waitsFor) + kTimeSlack >= running.wakeTime)) {
            Resume(running);
        }
    }
}

void Scheduler::Resume(detail::RunningRoutine& running) {
    Wait wait = NextFrame();
    // Keeps this value if Step throws, so that a failed routine counts as ended.
    bool ended = true;
    Guarded("a routine", [&] { ended = running.routine.Step(wait); });
    running.stopped |= ended;
    running.waitsFor = wait.GetKind();
    running.waitFrame = Time::Frame();
    running.wakeTime = ClockOf(wait.GetKind()) + wait.Duration();
}

}  // namespace marrowfen
