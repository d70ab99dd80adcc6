// A Node is a named place in a scene's tree: a transform, components and children. Its parent owns
// it; it lives until it is destroyed or its scene is replaced.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace marrowfen {

// Whether a search through descendants enters deactivated nodes.
enum class Inactive { Skip, Include };
// Which placement a node holds on to when it changes parent.
enum class Keep { Local, World };

class Node final : public Tracked {
public:
    // A new empty node; without a parent it is a root of the scene loaded last.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node();

    // Destroys the node and all below it at the end of the frame.
    void Destroy();
    // The same at once. Only the memory waits for the end of the frame.
    void DestroyNow();
    // Makes the node a root that no scene load takes away.
    void KeepAcrossLoads();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from its root down, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Null for a root.
    Node* Parent() const { return _parent && !_parent->_isSceneHolder ? _parent : nullptr; }
    void SetParent(Node* parent, Keep keep = Keep::Local);
    // True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const;
    // A copy, so the loop over it may add, move or destroy children.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // By child names joined with "/" (".." is the parent), active or not. At fails; Find gives
    // null.
    Node& At(std::string_view path) const;
    Node* Find(std::string_view path) const;
    // The first node of that name, depth first, beginning with this one.
    Node* FindDescendant(std::string_view name, Inactive inactive = Inactive::Include) const;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // Turns to look along the direction; the zero vector changes nothing.
    void SetForward(Vec3 direction);
    const Mat4& WorldMatrix() const {
        if (_worldIsStale) {
            RefreshWorld();
        }
        return _worldMatrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    // Differs from its last answer whenever the node may have moved in the world since.
    uint32_t PlacementVersion() const {
        WorldMatrix();
        return _placementVersion;
    }

    // Adds a component and runs its creation step at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        Component& component = Attach(std::make_unique<T>(std::forward<Args>(args)...));
        component.Create();
        return static_cast<T&>(component);
    }

    // The Get forms fail where the TryGet forms give null. All begin with this node itself.
    template <class T>
    T* TryGet() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& Get() const {
        return Required(TryGet<T>());
    }

    template <class T>
    T* TryGetInChildren(Inactive inactive = Inactive::Include) const {
        T* found = TryGet<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) {
            if (_children[i]->IsSearched(inactive)) {
                found = _children[i]->TryGetInChildren<T>(inactive);
            }
        }
        return found;
    }

    template <class T>
    T& GetInChildren(Inactive inactive = Inactive::Include) const {
        return Required(TryGetInChildren<T>(inactive));
    }

    template <class T>
    T* TryGetInParents() const {
        T* found = TryGet<T>();
        return found || !_parent ? found : _parent->TryGetInParents<T>();
    }

    // Depth first, children in sibling order.
    template <class T>
    std::vector<T*> AllInChildren(Inactive inactive = Inactive::Include) const {
        std::vector<T*> all;
        Collect(all, inactive);
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Runtime;
    friend class Scenes;
    friend class TreeBuilder;

    explicit Node(std::string name) : _name(std::move(name)) {}

    bool IsSearched(Inactive inactive) const {
        return _activeSelf || inactive == Inactive::Include;
    }

    template <class T>
    void Collect(std::vector<T*>& all, Inactive inactive) const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                all.push_back(found);
            }
        }
        for (const auto& child : _children) {
            if (child->IsSearched(inactive)) {
                child->Collect(all, inactive);
            }
        }
    }

    template <class T>
    T& Required(T* component) const {
        if (!component) {
            FailMissing(typeid(T));
        }
        return *component;
    }
    [[noreturn]] void FailMissing(const std::type_info& type) const;

    Component& Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void CreateComponents();
    void RefreshActive();
    void TellRearranged();
    void MarkMoved();
    void RefreshWorld() const;
    void EndLives();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition{0};
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};
    mutable uint32_t _placementVersion = 0;
    mutable bool _worldIsStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    // The nameless node that holds a scene's roots.
    bool _isSceneHolder = false;
    bool _isGoing = false;
};

}  // namespace marrowfen
