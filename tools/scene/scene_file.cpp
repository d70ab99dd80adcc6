/*
 * Turns a scene's JSON into a tree of nodes and back. Open hangs the file's own keys on each node
 * as a Description, and Describe starts from those keys and replaces just the placements that
 * changed. Nodes must therefore be made by the constructor or AddNode, and a new name or active
 * state set on a node is not written back.
 */
#include "scene/scene_file.h"

#include <cmath>

#include "engine/content/fields.h"

namespace marrowfen {
namespace {

// What the file said of a node, its children aside.
struct Description : Component {
    // Held in the file's order, unknown ones included.
    Json::Object keys;
};

// To the baker's four decimals, which also drops the noise of turning a rotation into angles.
Json NumbersOf(Vec3 vector) {
    // 1.23456 becomes 1.2346. Adding 0.0 turns a negative zero, as from -0.00001, into a plain
    // one.
    const auto tidy = [](float value) { return std::round(double{value} * 1e4) / 1e4 + 0.0; };
    return Json::Array{tidy(vector.x), tidy(vector.y), tidy(vector.z)};
}

Node& Open(Node* parent, const Json& description) {
    Node& node = Node::Create(ReadOr<std::string>(description, "name", ""), parent);
    node.SetLocalPosition(ReadOr(description, "position", Vec3(0)));
    node.SetLocalRotation(ReadOr(description, "rotation", kNoRotation));
    node.SetLocalScale(ReadOr(description, "scale", Vec3(1)));
    node.SetActive(ReadOr(description, "active", true));
    Json::Object& keys = node.Add<Description>().keys;
    for (const auto& [key, value] : description.AsObject()) {
        // Children live on as nodes; a copy kept here would go stale once they are edited.
        if (key != "children") {
            keys.emplace_back(key, value);
            continue;
        }
        for (const Json& child : value.AsArray()) {
            Open(&node, child);
        }
    }
    return node;
}

Json Describe(const Node& node) {
    Json description = node.Get<Description>().keys;
    // Compared with the value as Open read it, so an untouched placement keeps its exact numbers,
    // and a missing key stays missing while the default holds.
    if (node.LocalPosition() != ReadOr(description, "position", Vec3(0))) {
        description.Set("position", NumbersOf(node.LocalPosition()));
    }
    if (node.LocalRotation() != ReadOr(description, "rotation", kNoRotation)) {
        description.Set("rotation", NumbersOf(ToEuler(node.LocalRotation())));
    }
    if (node.LocalScale() != ReadOr(description, "scale", Vec3(1))) {
        description.Set("scale", NumbersOf(node.LocalScale()));
    }
    Json::Array children;
    // Taken from the tree, so added and destroyed nodes show in the result.
    for (const Node* child : node.Children()) {
        children.push_back(Describe(*child));
    }
    if (!children.empty()) {
        description.Set("children", std::move(children));
    }
    return description;
}

}  // namespace

SceneFile::SceneFile(const Json& description) {
    if (!description.IsObject() || !description.Find("children")) {
        Fail("it is not a scene");
    }
    _top = &Open(nullptr, description);
}

Json SceneFile::ToJson() const {
    return Describe(*_top);
}

Node& SceneFile::AddNode(Node& parent, const Json& description) {
    return Open(&parent, description);
}

// The pointer leads into the node's Description and is good only while that lives. The first
// component of the type wins.
const Json* SceneFile::ComponentOf(const Node& node, std::string_view type) {
    for (const auto& [key, value] : node.Get<Description>().keys) {
        if (key != "components") {
            continue;
        }
        for (const Json& component : value.AsArray()) {
            if (component["type"].AsString() == type) {
                return &component;
            }
        }
    }
    return nullptr;
}

}  // namespace marrowfen
