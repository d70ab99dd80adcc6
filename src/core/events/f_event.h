// A typed event: a list of handlers that a broadcast calls at once, in the order they subscribed.
// The game's events are in event_manager.h and live as long as the runtime.
//
//     EventManager::OnMoneyChanged().Subscribe(this, &TopBar::Refresh);
//     EventManager::OnMoneyChanged().BroadCastEvent();
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"

namespace marrowfen {

// Undoes a subscription, any number of times. Dropping the handle leaves the subscription alone.
class IRelease {
public:
    virtual ~IRelease() = default;
    virtual void Release() = 0;
};

using ReleaseHandle = std::unique_ptr<IRelease>;

class FEventRegisterBase {
public:
    FEventRegisterBase(const FEventRegisterBase&) = delete;
    FEventRegisterBase& operator=(const FEventRegisterBase&) = delete;

    // Those that a broadcast would call.
    size_t HandlerCount() const { return LiveHandlers().size(); }

protected:
    // Two handlers are equal when their target and their operation are.
    struct HandlerKey {
        const void* target = nullptr;
        std::array<std::byte, sizeof(void (IRelease::*)())> operation{};

        bool operator==(const HandlerKey&) const = default;
    };

    struct Handler {
        HandlerKey key;
        // Set when the target is a component, which is never called once it is destroyed.
        bool isTracked = false;
        Ref<Tracked> life;
        // Takes the broadcast's arguments as a tuple of references.
        std::function<void(const void* arguments)> call;

        bool IsGone() const { return isTracked && !life; }
    };

    FEventRegisterBase() = default;
    ~FEventRegisterBase() = default;

    template <class Operation>
    static HandlerKey KeyOf(const void* target, Operation operation) {
        HandlerKey key{target};
        static_assert(sizeof(operation) <= sizeof(key.operation));
        std::memcpy(key.operation.data(), &operation, sizeof(operation));
        return key;
    }

    void Add(Handler handler);
    void Remove(const HandlerKey& key);
    ReleaseHandle AddWithHandle(Handler handler);
    void CallAll(const void* arguments) const;

private:
    class HandlerRemover;

    std::vector<Handler> LiveHandlers() const;

    // Replaced, never changed, so a running broadcast keeps the list it began with.
    std::shared_ptr<const std::vector<Handler>> _delegate;
};

// The side that followers see. A handler is an object and one of its methods, or a plain function.
// A target that is no component must outlive its subscription.
template <class... Args>
class FEventRegister : public FEventRegisterBase {
public:
    template <class Target, class Method, class Class>
    ReleaseHandle Subscribe(Target* target, Method Class::*method) {
        return AddWithHandle(HandlerOf<Class>(target, method));
    }
    template <class... Parameters>
    ReleaseHandle Subscribe(void (*function)(Parameters...)) {
        return AddWithHandle({KeyOf(nullptr, function), false, nullptr, Caller(function)});
    }

    template <class Target, class Method, class Class>
    void AddEventHandler(Target* target, Method Class::*method) {
        Add(HandlerOf<Class>(target, method));
    }

    // Removes every equal handler.
    template <class Target, class Method, class Class>
    void RemoveEventHandler(Target* target, Method Class::*method) {
        Remove(KeyOf(static_cast<Class*>(target), method));
    }
    template <class... Parameters>
    void RemoveEventHandler(void (*function)(Parameters...)) {
        Remove(KeyOf(nullptr, function));
    }

protected:
    using Arguments = std::tuple<const Args&...>;

private:
    template <class Call>
    static auto Caller(Call call) {
        return [call](const void* arguments) {
            std::apply(call, *static_cast<const Arguments*>(arguments));
        };
    }

    template <class Class, class Target, class Method>
    static Handler HandlerOf(Target* target, Method method) {
        Class* object = target;
        Handler handler{KeyOf(object, method)};
        handler.call =
            Caller([object, method](const Args&... args) { (object->*method)(args...); });
        if constexpr (std::is_base_of_v<Tracked, Target>) {
            handler.isTracked = true;
            handler.life = static_cast<Tracked*>(target);
        }
        return handler;
    }
};

template <class... Args>
class FEvent final : public FEventRegister<Args...> {
public:
    // A failure in a handler ends the broadcast and reaches the caller.
    void BroadCastEvent(const Args&... args) const {
        const typename FEventRegister<Args...>::Arguments arguments(args...);
        this->CallAll(&arguments);
    }
};

}  // namespace marrowfen
