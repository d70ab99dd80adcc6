/*
 * Drives one run of the game: each frame advances the clocks, then takes scene loads, components,
 * routines, systems and destruction in a fixed order. Components enter the step lists at their
 * first frame and leave them when they turn out to have no step. Shared state is kept in numbered
 * slots and destroyed in reverse order of making.
 */
#include "engine/scene/runtime.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace marrowfen {
namespace {

int64_t DeviceClockMs() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

template <class Tell>
void TellActiveComponents(Tell tell) {
    for (Component* component : Shared<Scenes>().All<Component>(Inactive::Skip)) {
        try {
            // Asked again here, since a component told earlier may have deactivated or destroyed
            // this one.
            if (component->IsActive()) {
                tell(*component);
            }
        } catch (const std::exception& error) {
            ReportFailure(component->Label(), error);
        }
    }
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)), _random(_options.seed) {
    if (_current) {
        Fail("a runtime exists already");
    }
    if (_options.assetsDir.empty()) {
        _options.assetsDir = AssetsBesideProgram();
    }
    if (!_options.wallClock) {
        _options.wallClock = DeviceClockMs;
    }
    _current = this;
}

Runtime::~Runtime() {
    // Scenes go first, so components can still use shared state in OnDestroy. _current stays set
    // to the end because Shared() goes through it.
    Shared<Scenes>().DestroyEverything();
    Shared<Scheduler>().Clear();
    _remains.clear();
    _systems.clear();
    while (!_owned.empty()) {
        // State that another's constructor asked for was owned earlier and so outlives it. The
        // slot is emptied before the destructor runs; if a destructor asks for state already gone,
        // a new one is made, joins _owned and is destroyed by this loop too.
        const Owned last = _owned.back();
        _owned.pop_back();
        last.destroy(std::exchange(_slots[last.slot], nullptr));
    }
    _current = nullptr;
}

void Runtime::Frame(float realSeconds) {
    ++_clocks.frame;
    _clocks.realDelta = realSeconds;
    // At scale 0.5 a real frame of 0.02 seconds counts as 0.01; at 0 the scaled clock stands
    // still.
    _clocks.delta = realSeconds * _clocks.scale;
    _clocks.realNow += _clocks.realDelta;
    _clocks.now += _clocks.delta;

    Shared<Scenes>().AdvanceLoads();
    RunFirstFrames();
    StepSystems(Phase::Input, Phase::Network);
    // A second round for components that the input and network steps activated, so their
    // OnFirstFrame comes before their OnFrame. Those activated later wait for the next frame.
    RunFirstFrames();
    bool anyStepless = false;
    _frameSteps.ForEachActive([&anyStepless](Component& component) {
        component.OnFrame();
        anyStepless |= !component._hasFrameStep;
    });
    Shared<Scheduler>().ResumeTimed();
    StepSystems(Phase::Walking, Phase::Particles);
    _lateSteps.ForEachActive([&anyStepless](Component& component) {
        component.OnLateFrame();
        anyStepless |= !component._hasLateStep;
    });
    // Entries may not be removed during a visit, so the visits only note that a default step ran.
    if (anyStepless) {
        _frameSteps.RemoveIf([](const Component& component) { return !component._hasFrameStep; });
        _lateSteps.RemoveIf([](const Component& component) { return !component._hasLateStep; });
    }
    Shared<Scheduler>().ResumeEndOfFrame();
    DestroyDoomed();
    StepSystems(Phase::Layout, Phase::Sound);
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) {
        TellActiveComponents([paused](Component& component) { component.OnPause(paused); });
    }
}

void Runtime::Quit() {
    _quitRequested = true;
    // Only the first call tells the components, and a refused run tells none.
    if (!std::exchange(_hasQuit, true) && _refusal.empty()) {
        TellActiveComponents([](Component& component) { component.OnQuit(); });
    }
}

size_t Runtime::NewSlot() {
    // Slot numbers last for the whole process, as Shared() keeps each type's number in a static. A
    // later runtime uses the same numbers with its own empty slots.
    static size_t slots = 0;
    return slots++;
}

void Runtime::Own(size_t slot, void* state, void (*destroy)(void*)) {
    if (slot >= _slots.size()) {
        _slots.resize(slot + 1);
    }
    _slots[slot] = state;
    _owned.push_back({slot, destroy});
}

void Runtime::AwaitFirstFrame(Component& component) {
    _awaitingFirstFrame.emplace_back(&component);
}

void Runtime::RunFirstFrames() {
    // A first-frame step may activate more components, which get theirs in the same frame.
    while (!_awaitingFirstFrame.empty()) {
        // The list is swapped out, so components that join during the loop go into a new one and
        // don't disturb it.
        for (const Ref<Component>& component : std::exchange(_awaitingFirstFrame, {})) {
            if (!component) {
                continue;
            }
            // Deactivated again before its first frame: it enters no step list and its activation
            // is forgotten.
            if (!component->IsActive()) {
                component->_hadActivation = false;
                continue;
            }
            _frameSteps.Add(*component);
            _lateSteps.Add(*component);
            component->Call(&Component::OnFirstFrame);
        }
    }
}

// Both ends are included, and systems of one phase step in order of first use. One made during a
// step still gets its turn this frame if its phase is the current or a later one in the range.
void Runtime::StepSystems(Phase first, Phase last) {
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
        // By index: a step may be the first use of another system.
        for (size_t i = 0; i < _systems.size(); ++i) {  // NOLINT(modernize-loop-convert)
            if (System* system = _systems[i]; static_cast<int>(system->_phase) == phase) {
                Guarded("an engine system", [system] { system->Step(); });
            }
        }
    }
}

void Runtime::DestroyDoomed() {
    // An OnDestroy may doom more nodes, which go in the same frame. The memory is freed after the
    // last round, so pointers between these nodes hold throughout.
    while (!_doomed.empty()) {
        for (const Ref<Node>& node : std::exchange(_doomed, {})) {
            if (node) {
                node->DestroyNow();
            }
        }
    }
    _remains.clear();
}

void ReportFailure(std::string_view where, const std::exception& error) {
    std::string line = fmt::format("{} failed: {}", where, error.what());
    Log::Error("{}", line);
    // Reads _current directly, so that a failure without a runtime is still logged.
    if (Runtime* runtime = Runtime::_current) {
        ++runtime->_failureCount;
        runtime->_lastFailure = std::move(line);
    }
}

RoutineHandle StartDetached(Routine routine) {
    return Shared<Scheduler>().Start(std::move(routine), nullptr);
}

Random& Rng() {
    return Runtime::Current().GetRandom();
}

float Time::Delta() {
    return Runtime::Current().GetClocks().delta;
}

double Time::Now() {
    return Runtime::Current().GetClocks().now;
}

float Time::RealDelta() {
    return Runtime::Current().GetClocks().realDelta;
}

double Time::RealNow() {
    return Runtime::Current().GetClocks().realNow;
}

int64_t Time::Frame() {
    return Runtime::Current().GetClocks().frame;
}

void Time::SetScale(float scale) {
    // Takes effect with the next Frame; this frame's delta is already fixed.
    Runtime::Current().GetClocks().scale = scale;
}

int64_t Time::WallClockMs() {
    return Runtime::Current().Options().wallClock();
}

}  // namespace marrowfen
