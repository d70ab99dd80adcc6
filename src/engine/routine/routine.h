// A Routine is a function that can wait:
//
//     Routine Door::Swing(float seconds) {
//         co_await Seconds(seconds);
//         Routine close = Close();  // a nested routine: name it, then await it
//         co_await close;
//     }
//
// Component::Start runs one at once, up to its first wait. g++ 12 miscompiles several richer forms
// of co_await, so they are shaped not to compile: a routine takes its parameters by value (the
// first may be a reference to its owner), is never a lambda, awaits only the waits below or a named
// routine, and gets no value back from an await. Keep ternaries out of an await as well.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace marrowfen {

// What a suspended routine is waiting for.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime };

    Wait(Kind kind, float seconds) : _kind(kind), _seconds(seconds) {}

    Kind GetKind() const { return _kind; }
    float Duration() const { return _seconds; }

private:
    Kind _kind;
    float _seconds;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame, 0};
}

inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

// Follows the time scale; never ends in the frame it began in.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

namespace detail {

struct RunningRoutine;

// A lambda's body receives the lambda itself, by reference, as its first parameter.
template <class T>
concept CallableReference = std::is_reference_v<T> && requires {
    &std::remove_cvref_t<T>::operator();
};

template <class First = int, class... Rest>
constexpr bool kSafeRoutineParameters =
    !CallableReference<First> && !(std::is_reference_v<Rest> || ...);

}  // namespace detail

class [[nodiscard]] Routine {
public:
    class Promise {
    public:
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { _error = std::current_exception(); }

        std::suspend_always await_transform(Wait wait) {
            _wait = wait;
            return {};
        }

        auto await_transform(Routine& nested) {
            struct Awaiter {
                Promise& outer;
                Routine& nested;

                bool await_ready() { return nested.Step(outer._wait); }
                void await_suspend(std::coroutine_handle<>) { outer._nested = &nested; }
                void await_resume() {}
            };
            return Awaiter{*this, nested};
        }

    private:
        friend class Routine;

        Wait _wait = NextFrame();
        Routine* _nested = nullptr;
        std::exception_ptr _error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine();

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<Promise>;

    explicit Routine(Handle handle) : _handle(handle) {}

    // Runs up to the next wait, which it reports; true when the routine has ended instead.
    bool Step(Wait& wait);

    Handle _handle;
};

// Ends as soon as `done` holds, asking at once and then every `interval` seconds (0: every frame).
Routine WaitUntil(std::function<bool()> done, float interval = 0);

// Names one started routine. An empty handle, like one whose routine has ended, is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop() const;

private:
    friend class Scheduler;

    std::weak_ptr<detail::RunningRoutine> _running;
};

}  // namespace marrowfen

template <class... Parameters>
struct std::coroutine_traits<marrowfen::Routine, Parameters...> {
    static_assert(marrowfen::detail::kSafeRoutineParameters<Parameters...>,
                  "a routine is never a lambda, and takes its parameters by value");
    using promise_type = marrowfen::Routine::Promise;
};
