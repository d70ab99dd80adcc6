// The Runtime owns everything of one run of the game: the scenes, the routines, the engine's
// systems and the game's own shared state. One exists at a time, on the main thread; destroying it
// and making another is a restart.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"
#include "engine/scene/component_list.h"

namespace marrowfen {

// All that a run takes from outside, apart from frame times and input.
struct RuntimeOptions {
    // Baked content; AssetsBesideProgram() when empty.
    std::string assetsDir;
    // The save store, preferences and logs. When empty, nothing is kept on disk.
    std::string profileDir;
    uint64_t seed = 1;
    // Unix milliseconds; the device's clock when empty.
    std::function<int64_t()> wallClock;
    Vec2 screenSize{540, 960};
    bool debug = false;
    std::string serverUrl;
};

// When in the frame a system steps. The components' frame steps and then the timed routines come
// between Network and Walking; their late steps, the end-of-frame routines and destruction between
// Particles and Layout.
enum class Phase { Input, Network, Walking, Tweens, Animation, Particles, Layout, Sound };

// Shared state that takes a step in every frame from its first use on.
class System {
public:
    explicit System(Phase phase) : _phase(phase) {}
    virtual ~System() = default;

private:
    friend class Runtime;

    virtual void Step() = 0;

    Phase _phase;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Destroys the scenes, then the shared state, the latest made first. It does not quit: ending
    // a runtime without Quit is what a killed process looks like to the game.
    ~Runtime();

    static Runtime& Current() {
        if (!_current) {
            Fail("there is no runtime");
        }
        return *_current;
    }
    static bool Exists() { return _current != nullptr; }

    void Frame(float realSeconds);
    // Tells the components when the state changes. Whoever drives the frames holds them meanwhile.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    // Asks whoever drives the frames to call Quit after this one.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    // The orderly end: tells the components, once.
    void Quit();
    // Gives the run up as a start that failed: whoever drives the frames stops after this one and
    // says why in one line. Nothing is told of the quit, as nothing is of a kill. The first
    // reason stands.
    void Refuse(std::string reason) {
        if (_refusal.empty()) {
            _refusal = std::move(reason);
        }
        _quitRequested = true;
    }
    const std::string& Refusal() const { return _refusal; }

    const RuntimeOptions& Options() const { return _options; }
    // In pixels.
    Vec2 ScreenSize() const { return _options.screenSize; }
    void SetScreenSize(Vec2 size) { _options.screenSize = size; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // How many failures have been caught, and what the latest said.
    int FailureCount() const { return _failureCount; }
    const std::string& LastFailure() const { return _lastFailure; }

    struct Clocks {
        int64_t frame = 0;
        float scale = 1;
        float delta = 0;
        float realDelta = 0;
        double now = 0;
        double realNow = 0;
    };
    Clocks& GetClocks() { return _clocks; }
    Random& GetRandom() { return _random; }

    template <class T>
    T& Shared() {
        static const size_t slot = NewSlot();
        if (slot < _slots.size() && _slots[slot]) {
            return *static_cast<T*>(_slots[slot]);
        }
        auto* state = new T();
        Own(slot, state, [](void* owned) { delete static_cast<T*>(owned); });
        if constexpr (std::is_base_of_v<System, T>) {
            _systems.push_back(state);
        }
        return *state;
    }

private:
    friend class Component;
    friend class Node;
    friend void ReportFailure(std::string_view where, const std::exception& error);

    struct Owned {
        size_t slot;
        void (*destroy)(void*);
    };

    static size_t NewSlot();
    void Own(size_t slot, void* state, void (*destroy)(void*));
    void AwaitFirstFrame(Component& component);
    void RunFirstFrames();
    void StepSystems(Phase first, Phase last);
    void DestroyDoomed();

    static inline Runtime* _current = nullptr;

    RuntimeOptions _options;
    Clocks _clocks;
    Random _random;
    std::vector<void*> _slots;
    std::vector<Owned> _owned;
    std::vector<System*> _systems;
    std::vector<Ref<Component>> _awaitingFirstFrame;
    ComponentList<Component> _frameSteps;
    ComponentList<Component> _lateSteps;
    std::vector<Ref<Node>> _doomed;
    std::vector<std::unique_ptr<Node>> _remains;
    std::string _lastFailure;
    std::string _refusal;
    int _failureCount = 0;
    int _targetFrameRate = 60;
    bool _paused = false;
    bool _quitRequested = false;
    bool _hasQuit = false;
};

// The current runtime's one T, made on first use. This is where state lives that would otherwise be
// a static variable.
template <class T>
T& Shared() {
    return Runtime::Current().Shared<T>();
}

// Starts a routine that no component owns; it lasts until it ends or the runtime does.
RoutineHandle StartDetached(Routine routine);

}  // namespace marrowfen
