// Managers that are components. A MonoSingleton is made on demand and outlives scene changes; a
// MonoSingletonAuto is placed in a campus's scene and goes with it. Both do their set-up in Init.
#pragma once

#include <typeinfo>

#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"

namespace marrowfen {

namespace detail {

Node& CreateManagerNode(const std::type_info& type);
// Puts the node under "BootObj", which no scene load takes away.
void PlaceUnderBootObj(Node& node);

template <class T>
class ComponentSingleton : public Component {
public:
    // Never searches and never creates.
    static bool HasInstance() { return static_cast<bool>(Stored()); }

    // The instance is absent at once, though its node lasts until the end of the frame.
    static void DestroyInstance() {
        if (HasInstance()) {
            Stored()->DestroySelf();
        }
    }
    static void ClearDestroy() { DestroyInstance(); }
    void DestroySelf() {
        if (Stored() == static_cast<T*>(this)) {
            Stored() = nullptr;
        }
        GetNode().SetActive(false);
        GetNode().Destroy();
    }

protected:
    static Ref<T>& Stored() { return Shared<Slot>().instance; }

    static T* StoredOrFound() {
        Ref<T>& stored = Stored();
        if (!stored) {
            stored = Shared<Scenes>().FindComponent<T>();
        }
        return stored.Get();
    }

    // Becomes the instance; or, when there is one already, does away with its own node.
    bool Adopt() {
        T* self = static_cast<T*>(this);
        if (Stored() && Stored() != self) {
            DestroySelf();
            return false;
        }
        Stored() = self;
        return true;
    }

    // Once, on the adopted instance.
    virtual void Init() {}

private:
    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace detail

template <class T>
class MonoSingleton : public detail::ComponentSingleton<T> {
public:
    static T& GetInstance() {
        if (T* found = MonoSingleton::StoredOrFound()) {
            return *found;
        }
        Node& node = detail::CreateManagerNode(typeid(T));
        T& created = node.Add<T>();
        detail::PlaceUnderBootObj(node);
        return created;
    }

private:
    void OnCreate() final {
        if (this->Adopt()) {
            this->GetNode().KeepAcrossLoads();
            this->Init();
        }
    }
};

template <class T>
class MonoSingletonAuto : public detail::ComponentSingleton<T> {
public:
    // Null while no campus is loaded.
    static T* TryGetInstance() { return MonoSingletonAuto::StoredOrFound(); }
    // Fails while no campus is loaded.
    static T& GetInstance() {
        T* found = TryGetInstance();
        return found ? *found : *MonoSingletonAuto::Stored();
    }

private:
    void OnCreate() final {
        if (this->Adopt()) {
            this->Init();
        }
    }
};

}  // namespace marrowfen
