// Ref<T> is how anything holds a node or a component across frames: it reads as absent once its
// target is destroyed. A plain pointer or reference is good until the end of the frame.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace marrowfen {

namespace detail {

// Outlives its object for as long as any Ref asks after it.
struct Life {
    int holders = 1;
    bool alive = true;
};

void Release(Life* life);
[[noreturn]] void FailAbsent(const std::type_info& refType);

}  // namespace detail

// The base of everything a Ref can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // False from its destruction until its memory goes at the end of the frame.
    bool IsAlive() const { return _life->alive; }

protected:
    Tracked() = default;
    ~Tracked() {
        EndLife();
        detail::Release(_life);
    }

    void EndLife() { _life->alive = false; }

private:
    template <class T>
    friend class Ref;

    detail::Life* _life = new detail::Life;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->_life : nullptr) {}
    Ref(const Ref& other) : Ref(other._target, other._life) {}
    Ref(Ref&& other) noexcept { Swap(other); }
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
        : Ref(other.Get()) {}

    Ref& operator=(Ref other) noexcept {
        Swap(other);
        return *this;
    }

    ~Ref() {
        if (_life) {
            detail::Release(_life);
        }
    }

    // Null when absent.
    T* Get() const { return _life && _life->alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // These two fail when absent.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) {
            detail::FailAbsent(typeid(Ref));
        }
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    Ref(T* target, detail::Life* life) : _target(target), _life(life) {
        if (_life) {
            ++_life->holders;
        }
    }

    void Swap(Ref& other) noexcept {
        std::swap(_target, other._target);
        std::swap(_life, other._life);
    }

    T* _target = nullptr;
    detail::Life* _life = nullptr;
};

}  // namespace marrowfen
