/*
 * Fills objects from JSON descriptions and finds the nodes, component types and actions that those
 * descriptions name. FieldTable::Read runs a table's readers over the matching JSON members, and
 * the ReadField overloads turn one JSON value into one typed value. Nodes and actions are looked
 * up from the owner in the FieldContext, and a search without a given place climbs from there to
 * the context's root. Component types share one registry, which has to hold a type before its name
 * can be looked up or its actions bound.
 */
#include "engine/content/fields.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace marrowfen {
namespace {

// Filled before main and only read afterwards.
struct ComponentTypes {
    // The keys only view their text, so a registered name has to outlive the registry.
    std::unordered_map<std::string_view, detail::ComponentType> byName;
    std::unordered_map<std::type_index, detail::ComponentType> byType;
};

// Built on first use, so registrations that run before main find it ready whatever order the files
// are initialised in.
ComponentTypes& TheComponentTypes() {
    static ComponentTypes types;
    return types;
}

// A single number stands for all of a vector's parts.
template <class Vector>
void ReadVector(const Json& value, Vector& out) {
    if (value.IsNumber()) {
        out = Vector(value.AsFloat());
        return;
    }
    if (std::cmp_not_equal(value.AsArray().size(), Vector::length())) {
        Fail("expected {} numbers, found {}", Vector::length(), value.Dump());
    }
    for (int i = 0; i < Vector::length(); ++i) {
        out[i] = value[static_cast<size_t>(i)].AsFloat();
    }
}

Node& OwnerNode(const FieldContext& context) {
    if (!context.owner) {
        Fail("only a component can refer to nodes");
    }
    return context.owner->GetNode();
}

// Tries the owner's node and then each one above it, as far as the top of its description.
template <class Search>
auto SearchUpwards(const FieldContext& context, Search search) {
    // The context's root must be the owner's node or lie above it, since reaching it is what ends
    // the climb. The root itself is still searched.
    Node* node = &OwnerNode(context);
    auto found = search(*node);
    while (!found && node != context.root) {
        node = &node->At("..");
        found = search(*node);
    }
    return found;
}

// "/" is the root and "/A/B" a path below it; "#Name/B" finds Name by searching upwards and goes
// on from there; anything else is a path from the owner's node. An owner is needed even for the
// forms that start at the root.
Node& ResolveNode(std::string_view path, const FieldContext& context) {
    Node& from = OwnerNode(context);
    if (path.starts_with('/')) {
        return path.size() == 1 ? *context.root : context.root->At(path.substr(1));
    }
    if (!path.starts_with('#')) {
        return from.At(path);
    }
    // In "#Door/Handle" the slash is at 5, so the name is "Door" and "Handle" is left for At. In
    // "#Door" the size, also 5, takes its place and nothing is left.
    const size_t slash = std::min(path.find('/'), path.size());
    const std::string_view name = path.substr(1, slash - 1);
    Node* found = SearchUpwards(context, [name](Node& node) { return node.FindDescendant(name); });
    if (!found) {
        Fail("no node is named \"{}\"", name);
    }
    return slash == path.size() ? *found : found->At(path.substr(slash + 1));
}

// The first component on the node whose registered type has the action wins; components of
// unregistered types are passed over. An empty action tells the caller to look further.
BoundAction BindOn(Node& node, std::string_view name, const Json* argument, Component& sender) {
    const auto& types = TheComponentTypes().byType;
    for (const auto& owned : node.Components()) {
        Component* component = owned.get();
        const auto type = types.find(typeid(*component));
        const auto* invoke = type == types.end() ? nullptr : type->second.fields().FindAction(name);
        if (invoke) {
            // The invoker pointer leads into the registry, and the argument is copied, so neither
            // hangs on the description. The sender is held by plain reference and must outlive the
            // action, while the target is tested at each call. An argument of null counts as none,
            // and the sender's value is passed instead.
            return [invoke, &sender, target = Ref(component),
                    fixed = argument ? *argument : Json()](const Json& value) {
                if (target) {
                    (*invoke)(dynamic_cast<void*>(target.Get()), fixed.IsNull() ? value : fixed,
                              sender);
                }
            };
        }
    }
    return nullptr;
}

BoundAction BindAction(const Json& binding, const FieldContext& context) {
    const bool isPlain = binding.IsString();
    const std::string& name = (isPlain ? binding : binding["action"]).AsString();
    const Json* argument = isPlain ? nullptr : binding.Find("argument");
    const Json* target = isPlain ? nullptr : binding.Find("target");
    const auto bind = [&](Node& node) { return BindOn(node, name, argument, *context.owner); };
    // A given target is the only node tried. Both ways go through OwnerNode before bind runs, so a
    // context without an owner fails there and is not dereferenced.
    BoundAction action =
        target ? bind(ResolveNode(target->AsString(), context)) : SearchUpwards(context, bind);
    if (!action) {
        Fail("no component has the action \"{}\"", name);
    }
    return action;
}

}  // namespace

void FieldTable::Read(void* object, const Json& values, const FieldContext& context,
                      std::string_view skipped) const {
    // Unknown keys are looked for before any reader runs, so a misspelt one leaves the object
    // untouched. `skipped` is the one key allowed without a field.
    for (const auto& member : values.AsObject()) {
        const auto isNamed = [&member](const auto& field) { return field.first == member.first; };
        if (!context.ignoreUnknownKeys && member.first != skipped &&
            std::ranges::none_of(_fields, isNamed)) {
            Fail("there is no field \"{}\"", member.first);
        }
    }
    // Readers run in the table's order, not the JSON's. A missing or null member keeps what the
    // object already holds.
    for (const auto& [name, read] : _fields) {
        const Json* value = values.Find(name);
        if (!value || value->IsNull()) {
            continue;
        }
        try {
            read(object, *value, context);
        } catch (const Failure& error) {
            // Puts the field's name in front, so when a reader itself calls Read the message
            // spells the way down, as in "outer: inner: ...".
            Fail("{}: {}", name, error.what());
        }
    }
}

const FieldTable::Invoker* FieldTable::FindAction(std::string_view name) const {
    for (const auto& [actionName, invoker] : _actions) {
        if (actionName == name) {
            return &invoker;
        }
    }
    return nullptr;
}

void FieldTable::AddField(std::string_view name, Reader reader) {
    _fields.emplace_back(name, std::move(reader));
}

void FieldTable::AddAction(std::string_view name, Invoker invoker) {
    _actions.emplace_back(name, std::move(invoker));
}

// Wraps each entry of the base so that it gets the base part of the object. The wrappers refer to
// the base table's own entries, so that table must stay in place and gain none afterwards; a later
// addition would not be copied here either.
void FieldTable::AddBase(const FieldTable& base, void* (*toBase)(void*)) {
    const auto onBase = [toBase](const auto& call) {
        return [&call, toBase](void* object, const Json& value, auto& extra) {
            call(toBase(object), value, extra);
        };
    };
    for (const auto& field : base._fields) {
        AddField(field.first, onBase(field.second));
    }
    for (const auto& action : base._actions) {
        AddAction(action.first, onBase(action.second));
    }
}

void ReadField(const Json& value, bool& out, const FieldContext&) {
    out = value.AsBool();
}

void ReadField(const Json& value, int& out, const FieldContext&) {
    out = value.AsInt();
}

void ReadField(const Json& value, uint32_t& out, const FieldContext&) {
    // Read as 64 bits first, so that -1 and 4294967296 are both refused and not wrapped.
    if (!std::in_range<uint32_t>(value.AsInt64())) {
        Fail("{} is not an unsigned 32-bit number", value.AsInt64());
    }
    out = static_cast<uint32_t>(value.AsInt64());
}

void ReadField(const Json& value, int64_t& out, const FieldContext&) {
    out = value.AsInt64();
}

void ReadField(const Json& value, float& out, const FieldContext&) {
    out = value.AsFloat();
}

void ReadField(const Json& value, std::string& out, const FieldContext&) {
    out = value.AsString();
}

void ReadField(const Json& value, Vec2& out, const FieldContext&) {
    ReadVector(value, out);
}

void ReadField(const Json& value, Vec3& out, const FieldContext&) {
    ReadVector(value, out);
}

void ReadField(const Json& value, Vec4& out, const FieldContext&) {
    ReadVector(value, out);
}

void ReadField(const Json& value, Quat& out, const FieldContext&) {
    // Four numbers are the quaternion itself, stored x, y, z, w, while the constructor takes w
    // first: [0, 0, 0, 1] becomes Quat(1, 0, 0, 0).
    if (value.IsArray() && value.AsArray().size() == 4) {
        const auto parts = ReadAs<Vec4>(value);
        out = Quat(parts.w, parts.x, parts.y, parts.z);
        return;
    }
    // A lone number turns about y only. It is handled here because ReadVector would spread it over
    // all three axes.
    out = FromEuler(value.IsNumber() ? Vec3(0, value.AsFloat(), 0) : ReadAs<Vec3>(value));
}

void ReadField(const Json& value, Color& out, const FieldContext&) {
    out = Color::FromHex(value.AsString());
}

void ReadField(const Json& value, Json& out, const FieldContext&) {
    out = value;
}

void ReadField(const Json& value, Ref<Node>& out, const FieldContext& context) {
    // An empty text means no node, whereas a path that leads nowhere is left to ResolveNode.
    out = value.AsString().empty() ? nullptr : &ResolveNode(value.AsString(), context);
}

// Takes one binding or a list of them, kept in order; an empty list gives no actions.
std::vector<BoundAction> detail::BindActions(const Json& value, const FieldContext& context) {
    if (!value.IsArray()) {
        return {BindAction(value, context)};
    }
    std::vector<BoundAction> actions;
    for (const Json& binding : value.AsArray()) {
        actions.push_back(BindAction(binding, context));
    }
    return actions;
}

bool detail::RegisterComponent(std::string_view name, const std::type_info& type,
                               ComponentType entry) {
    if (!TheComponentTypes().byName.emplace(name, entry).second) {
        Fail("two component types are named \"{}\"", name);
    }
    // False when the type was already registered under another name: both names then work, but
    // byType keeps the first entry.
    return TheComponentTypes().byType.emplace(type, entry).second;
}

// The reference stays good while more types are added, as an unordered_map does not move its
// elements.
const detail::ComponentType& detail::ComponentTypeNamed(std::string_view name) {
    const auto& types = TheComponentTypes().byName;
    const auto type = types.find(name);
    if (type == types.end()) {
        Fail("there is no component type \"{}\"", name);
    }
    return type->second;
}

}  // namespace marrowfen
