// How content sets the fields of components and records, and names their actions. A type lists
// them once, beside its class:
//
//     void Door::Describe(Fields<Door>& fields) {
//         fields.Field("leaf", &Door::_leaf).Field("open", &Door::SetOpen);
//         fields.Action("Toggle", &Door::Toggle);
//     }
//     MARROWFEN_COMPONENT(Door);
//
// docs/content.md gives the form that each kind of field takes in content.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/failure.h"
#include "engine/base/json.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace marrowfen {

struct FieldContext {
    // The component being set, and the top of the template or scene it was described in. Without
    // them, references to nodes and actions cannot be read.
    Component* owner = nullptr;
    Node* root = nullptr;
    // The resource being read.
    std::string_view source;
    bool ignoreUnknownKeys = false;
};

// A type's fields and actions with the type itself erased.
class FieldTable {
public:
    using Reader = std::function<void(void* object, const Json& value, const FieldContext&)>;
    using Invoker = std::function<void(void* object, const Json& argument, Component& sender)>;

    // Sets the fields that `values` names, in the order they were listed; `skipped` is no field.
    void Read(void* object, const Json& values, const FieldContext& context,
              std::string_view skipped = {}) const;
    const Invoker* FindAction(std::string_view name) const;

    void AddField(std::string_view name, Reader reader);
    void AddAction(std::string_view name, Invoker invoker);
    void AddBase(const FieldTable& base, void* (*toBase)(void*));

private:
    std::vector<std::pair<std::string_view, Reader>> _fields;
    std::vector<std::pair<std::string_view, Invoker>> _actions;
};

template <class T>
const FieldTable& FieldTableOf();

template <class T>
concept Described = requires {
    &T::Describe;
};

// One overload for each kind of field. Another kind needs only its own ReadField, in this
// namespace.
void ReadField(const Json& value, bool& out, const FieldContext& context);
void ReadField(const Json& value, int& out, const FieldContext& context);
void ReadField(const Json& value, uint32_t& out, const FieldContext& context);
void ReadField(const Json& value, int64_t& out, const FieldContext& context);
void ReadField(const Json& value, float& out, const FieldContext& context);
void ReadField(const Json& value, std::string& out, const FieldContext& context);
void ReadField(const Json& value, Vec2& out, const FieldContext& context);
void ReadField(const Json& value, Vec3& out, const FieldContext& context);
void ReadField(const Json& value, Vec4& out, const FieldContext& context);
void ReadField(const Json& value, Quat& out, const FieldContext& context);
void ReadField(const Json& value, Color& out, const FieldContext& context);
void ReadField(const Json& value, Json& out, const FieldContext& context);
void ReadField(const Json& value, Ref<Node>& out, const FieldContext& context);

namespace detail {
std::vector<BoundAction> BindActions(const Json& value, const FieldContext& context);
}

template <class T>
void ReadField(const Json& value, T& out, const FieldContext&) requires std::is_enum_v<T> {
    if (!value.IsString()) {
        out = static_cast<T>(value.AsInt());
    } else if (const std::optional<T> member = ParseEnum<T>(value.AsString())) {
        out = *member;
    } else {
        Fail("there is no choice \"{}\"", value.AsString());
    }
}

template <Described T>
void ReadField(const Json& value, T& out, const FieldContext& context) {
    FieldTableOf<T>().Read(&out, value, context);
}

template <class T>
void ReadField(const Json& value, Ref<T>& out, const FieldContext& context) {
    Ref<Node> node;
    ReadField(value, node, context);
    out = node ? &node->Get<T>() : nullptr;
}

template <class T>
void ReadField(const Json& value, Asset<T>& out, const FieldContext& context) {
    out = value.IsString() ? Resources::Load<T>(value.AsString())
                           : std::make_shared<T>(value, std::string(context.source));
}

template <class T>
void ReadField(const Json& value, std::optional<T>& out, const FieldContext& context) {
    ReadField(value, out.emplace(), context);
}

template <class T>
void ReadField(const Json& value, std::vector<T>& out, const FieldContext& context) {
    out.clear();
    out.reserve(value.AsArray().size());
    for (const Json& element : value.AsArray()) {
        ReadField(element, out.emplace_back(), context);
    }
}

// An object with free keys.
template <class T>
void ReadField(const Json& value, std::vector<std::pair<std::string, T>>& out,
               const FieldContext& context) {
    out.clear();
    for (const auto& [key, member] : value.AsObject()) {
        ReadField(member, out.emplace_back(key, T()).second, context);
    }
}

template <class... Args>
void ReadField(const Json& value, Signal<Args...>& out, const FieldContext& context) {
    for (BoundAction& action : detail::BindActions(value, context)) {
        out.Bind(std::move(action));
    }
}

template <class T>
T ReadAs(const Json& value, const FieldContext& context = {}) {
    T result{};
    ReadField(value, result, context);
    return result;
}

// An object's member, or the fallback when it has none of that name.
template <class T>
T ReadOr(const Json& object, std::string_view key, T fallback) {
    const Json* value = object.Find(key);
    return value ? ReadAs<T>(*value) : fallback;
}

// What a type's Describe fills in. Names must be string literals.
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : _table(table) {}

    template <class Member, class Class>
    Fields& Field(std::string_view name, Member Class::*member) {
        _table.AddField(name, [member](void* object, const Json& value, const FieldContext& in) {
            ReadField(value, static_cast<T*>(object)->*member, in);
        });
        return *this;
    }

    // A field that is set through a method, before the creation step.
    template <class Value, class Class>
    Fields& Field(std::string_view name, void (Class::*set)(Value)) {
        _table.AddField(name, [set](void* object, const Json& value, const FieldContext& in) {
            (static_cast<T*>(object)->*set)(ReadAs<std::remove_cvref_t<Value>>(value, in));
        });
        return *this;
    }

    template <class Method>
    Fields& Action(std::string_view name, Method method) requires std::is_invocable_v<Method, T*> {
        _table.AddAction(name, [method](void* object, const Json&, Component&) {
            std::invoke(method, static_cast<T*>(object));
        });
        return *this;
    }

    // The parameter is the binding's argument or else the signal's value; or, when it is a
    // reference to a component, that component of the node the signal came from.
    template <class Value, class Class>
    Fields& Action(std::string_view name, void (Class::*method)(Value)) {
        using Plain = std::remove_cvref_t<Value>;
        _table.AddAction(name, [method](void* object, [[maybe_unused]] const Json& argument,
                                        [[maybe_unused]] Component& sender) {
            if constexpr (std::is_base_of_v<Component, Plain>) {
                (static_cast<T*>(object)->*method)(sender.GetNode().Get<Plain>());
            } else {
                (static_cast<T*>(object)->*method)(ReadAs<Plain>(argument));
            }
        });
        return *this;
    }

    // Takes over a base class's list. A class with no Describe of its own does so by itself.
    template <class Base>
    Fields& Inherit() {
        _table.AddBase(FieldTableOf<Base>(), [](void* object) -> void* {
            return static_cast<Base*>(static_cast<T*>(object));
        });
        return *this;
    }

private:
    FieldTable& _table;
};

namespace detail {

template <class T, class Describer>
void DescribeInto(Fields<T>& fields, void (*describe)(Fields<Describer>&)) {
    if constexpr (std::is_same_v<T, Describer>) {
        describe(fields);
    } else {
        fields.template Inherit<Describer>();
    }
}

struct ComponentType {
    std::unique_ptr<Component> (*make)();
    const FieldTable& (*fields)();
};

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentType entry);
const ComponentType& ComponentTypeNamed(std::string_view name);

template <class T>
bool RegisterComponent(std::string_view name) {
    const auto make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    return RegisterComponent(name, typeid(T), {make, &FieldTableOf<T>});
}

}  // namespace detail

template <class T>
const FieldTable& FieldTableOf() {
    static const FieldTable table = [] {
        FieldTable filled;
        if constexpr (Described<T>) {
            Fields<T> fields(filled);
            detail::DescribeInto(fields, &T::Describe);
        }
        return filled;
    }();
    return table;
}

}  // namespace marrowfen

// Lets content name a component type. Once, in the type's own source file.
#define MARROWFEN_COMPONENT(Type)                          \
    [[maybe_unused]] static const bool kRegistered##Type = \
        ::marrowfen::detail::RegisterComponent<Type>(#Type)
