/*
 * Keeps the tree of nodes and what follows from it: who is active, where each node stands in the
 * world, and when it ends. A change of parent goes through Detach and Adopt, and Adopt brings
 * activity and placement into line with the new parent. World matrices are worked out when read,
 * and moving a node only marks them stale. Destruction ends the lives first and leaves the memory
 * to the runtime, so plain pointers hold until the end of the frame.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/base/failure.h"
#include "engine/base/type_name.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"

namespace marrowfen {

Node& Node::Create(std::string name, Node* parent) {
    Node& holder = parent ? *parent : Shared<Scenes>().CurrentHolder();
    if (!holder.IsAlive()) {
        Fail("\"{}\" cannot be made below a destroyed node", name);
    }
    return holder.Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
}

Node::~Node() = default;

// Queued as a Ref, so a node queued twice, or gone with its parent by then, is passed over.
void Node::Destroy() {
    Runtime::Current()._doomed.emplace_back(this);
}

void Node::DestroyNow() {
    // The reactions below may call this again for the same node; _isGoing turns that call away.
    if (!IsAlive() || std::exchange(_isGoing, true)) {
        return;
    }
    const std::vector<Component*> components = AllInChildren<Component>();
    // All components are disabled before the first OnDestroy runs, so each OnDestroy still finds
    // the whole subtree in place.
    for (Component* component : components) {
        component->SetEnabled(false);
    }
    for (Component* component : components) {
        // Clearing _created keeps OnDestroy to one call, even if a reaction has destroyed a child
        // of this node meanwhile.
        if (std::exchange(component->_created, false)) {
            component->Call(&Component::OnDestroy);
        }
    }
    EndLives();
    Runtime::Current()._remains.push_back(Detach());
}

// Tells the components nothing. It also covers components and children that were added during the
// reactions in DestroyNow and so are not in its list.
void Node::EndLives() {
    for (const auto& component : _components) {
        component->StopRoutines();
        component->_active = false;
        component->_created = false;
        component->EndLife();
    }
    for (const auto& child : _children) {
        child->EndLives();
    }
    EndLife();
}

void Node::KeepAcrossLoads() {
    SetParent(&Shared<Scenes>().KeptHolder(), Keep::World);
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

// A node is active when its own flag and its parent's result both say so. With the parent off, a
// child whose flag is on is inactive, and it returns with the parent. If the result is unchanged,
// nothing below can change either, so the walk stops.
void Node::RefreshActive() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    // By index: the components' reactions may add components and children.
    for (size_t i = 0; i < _components.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (!active) {
            _components[i]->StopRoutines();
        }
        _components[i]->RefreshActive();
    }
    for (Node* child : Children()) {
        child->RefreshActive();
    }
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& holder = parent ? *parent : Shared<Scenes>().CurrentHolder();
    // A node put below itself would own itself and hang from no scene.
    if (!IsAlive() || !holder.IsAlive() || holder.IsWithin(*this)) {
        Fail("\"{}\" cannot go below \"{}\"", Path(), holder.Path());
    }
    if (&holder == _parent) {
        return;
    }
    // Read before Detach, while the old parent still counts. Scale is not carried over: a node of
    // local scale 1 moved from a parent of scale 2 to one of scale 1 halves in size.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    holder.Adopt(Detach());
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
    }
    TellRearranged();
}

void Node::TellRearranged() {
    for (const auto& component : _components) {
        component->Call(&Component::OnRearranged);
    }
}

// The parent must be set first, as activity is derived from it. A new node starts out as active,
// so below an inactive parent this is where it turns inactive.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.MarkMoved();
    adopted.RefreshActive();
    return adopted;
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise delete the node. SiblingIndex needs
    // _parent, so that is cleared last.
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Fail("\"{}\" has no child {}", Path(), index);
    }
    return *_children[static_cast<size_t>(index)];
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

int Node::SiblingIndex() const {
    if (!_parent) {
        Fail("\"{}\" has been destroyed", _name);
    }
    const auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    return static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    const int from = SiblingIndex();
    // Out of range means the nearest end: 99 among four children becomes 3.
    const int to = std::clamp(index, 0, _parent->ChildCount() - 1);
    const auto first = _parent->_children.begin();
    // Moving A from 0 to 2 in A B C D gives B C A D; moving D from 3 to 1 gives A D B C. The
    // others keep their order.
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
    TellRearranged();
}

Node& Node::At(std::string_view path) const {
    if (Node* node = Find(path)) {
        return *node;
    }
    Fail("\"{}\" has no child \"{}\"", Path(), path);
}

// Takes one name and leaves the rest to the node found. Among siblings of the same name only the
// first is tried, even if the rest of the path fails there.
Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Node* next = nullptr;
    if (name == ".") {
        next = const_cast<Node*>(this);
    } else if (name == "..") {
        // The raw parent, not Parent(): from a root this is the scene holder, so "../Other"
        // reaches another root.
        next = _parent;
    } else if (const auto child = std::ranges::find(_children, name, &Node::_name);
               child != _children.end()) {
        next = child->get();
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

// This node is compared even when inactive. With Skip, a deactivated child is passed over with all
// below it.
Node* Node::FindDescendant(std::string_view name, Inactive inactive) const {
    Node* found = _name == name ? const_cast<Node*>(this) : nullptr;
    for (size_t i = 0; !found && i < _children.size(); ++i) {
        if (_children[i]->IsSearched(inactive)) {
            found = _children[i]->FindDescendant(name, inactive);
        }
    }
    return found;
}

void Node::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkMoved();
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Node::SetPosition(Vec3 position) {
    // If the parent's scale is 0 on an axis, the local value there becomes 0 and the position
    // asked for may not be reached.
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's turn only while rotations have unit length. With a parent
    // at 90 degrees and a target of 120 about the same axis, the local turn is 30.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Node::SetForward(Vec3 direction) {
    if (Normalized(direction) != Vec3(0)) {
        SetRotation(LookRotation(direction));
    }
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    return Vec3(WorldMatrix() * Vec4(localPoint, 1));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // Undoes the placements from the root down, each in the order position, rotation, scale. At
    // local position x = 10 with scale 2 and no rotation, x = 14 in the parent becomes 2.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    const Vec3 scaled = glm::conjugate(_localRotation) * (inParent - _localPosition);
    // A node scaled to nothing has one point, its origin.
    const auto unscale = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
    return {unscale(scaled.x, _localScale.x), unscale(scaled.y, _localScale.y),
            unscale(scaled.z, _localScale.z)};
}

// Below a stale node everything is stale already, so bones that nobody reads cost nothing to move.
void Node::MarkMoved() {
    if (!std::exchange(_worldIsStale, true)) {
        for (const auto& child : _children) {
            child->MarkMoved();
        }
    }
}

// Reading the parent's matrix refreshes the parent first, so a fresh node has no stale ancestor.
// MarkMoved relies on this: it stops at a stale node and would miss a fresh one below.
void Node::RefreshWorld() const {
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
    }
    // Counts refreshes, not moves: three moves between two reads raise it by one.
    ++_placementVersion;
    _worldIsStale = false;
}

void Node::FailMissing(const std::type_info& type) const {
    Fail("\"{}\" has no {}", Path(), TypeName(type));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) {
        Fail("\"{}\" has been destroyed", _name);
    }
    component->_node = this;
    return *_components.emplace_back(std::move(component));
}

void Node::CreateComponents() {
    // The list is complete before the first Create. Components that an OnCreate adds are not in
    // it, and Add creates those itself.
    for (Component* component : AllInChildren<Component>()) {
        component->Create();
    }
}

}  // namespace marrowfen
