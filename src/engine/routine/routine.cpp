/*
 * Steps a coroutine from one wait to the next, the innermost nested routine first.
 */
#include "engine/routine/routine.h"

namespace marrowfen {

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

bool Routine::Step(Wait& wait) {
    if (!_handle || _handle.done()) {
        return true;
    }
    Promise& promise = _handle.promise();
    if (promise._nested && !promise._nested->Step(wait)) {
        return false;
    }
    // The nested routine has ended, and the outer one may destroy it once resumed, so the pointer
    // is cleared first.
    promise._nested = nullptr;
    _handle.resume();
    if (promise._error) {
        std::rethrow_exception(promise._error);
    }
    wait = promise._wait;
    return _handle.done();
}

Routine WaitUntil(std::function<bool()> done, float interval) {
    while (!done()) {
        co_await Seconds(interval);
    }
}

}  // namespace marrowfen
