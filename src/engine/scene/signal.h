// Something a component announces, such as a button's click. Content binds named actions to it;
// code adds listeners at run time.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/failure.h"
#include "engine/base/json.h"
#include "engine/scene/component.h"

namespace marrowfen {

// An action named in content, tied to its target. It is handed the signal's value, if any.
using BoundAction = std::function<void(const Json& value)>;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // The listener is heard for as long as its owner lives.
    void Add(Component& owner, Listener listener) {
        _listeners.push_back({&owner, std::move(listener)});
    }
    // Replaces the listeners; the actions bound by content stay.
    void Set(Component& owner, Listener listener) {
        Clear();
        Add(owner, std::move(listener));
    }
    void Clear() { _listeners.clear(); }

    void Bind(BoundAction action) { _bound.push_back(std::move(action)); }

    // Bound actions first, then the listeners there were when it began.
    void Emit(Args... args) {
        std::erase_if(_listeners, [](const Entry& entry) { return !entry.owner; });
        const std::vector<Entry> listeners = _listeners;
        for (const BoundAction& action : _bound) {
            Guarded("a bound action", [&] { action(ValueOf(args...)); });
        }
        for (const Entry& entry : listeners) {
            if (entry.owner) {
                Guarded("a listener", [&] { entry.listener(args...); });
            }
        }
    }

private:
    struct Entry {
        Ref<Component> owner;
        Listener listener;
    };

    static Json ValueOf(const Args&... args) {
        if constexpr (std::is_constructible_v<Json, const Args&...>) {
            return Json(args...);
        } else {
            return {};
        }
    }

    std::vector<BoundAction> _bound;
    std::vector<Entry> _listeners;
};

}  // namespace marrowfen
