/*
 * Fill walks a description recursively, creating nodes and attaching components, but only queues
 * the components' values in _unset. SetFields reads them once the whole tree stands, so a field
 * may refer to a node described later. Build runs these steps in order and creates the components
 * only after each field has been set.
 */
#include "engine/content/tree_builder.h"

namespace marrowfen {
namespace {

// Deeper than any real content: a template that includes itself.
constexpr size_t kMaxTemplateDepth = 16;

}  // namespace

void TreeBuilder::Build(Node& top, const Json& description, std::string_view source) {
    try {
        TreeBuilder builder;
        builder.Fill(top, description, {.root = &top, .source = source});
        builder.SetFields();
    } catch (const std::exception& error) {
        top.DestroyNow();
        Fail("{}: {}", source, error.what());
    }
    top.CreateComponents();
}

void TreeBuilder::Fill(Node& node, const Json& description, const FieldContext& context) {
    // The template goes first so that this description's own name, placement and active state
    // override it. Components and children are added after the template's.
    if (const Json* base = description.Find("template")) {
        FillFromTemplate(node, base->AsString());
    }
    for (const auto& [key, value] : description.AsObject()) {
        SetKey(node, key, value, context);
    }
    if (const Json* children = description.Find("children")) {
        for (const Json& child : children->AsArray()) {
            // The empty name tells FillFromTemplate that it may give the node the template's name.
            Fill(Node::Create("", &node), child, context);
        }
    }
}

void TreeBuilder::FillFromTemplate(Node& node, std::string_view path) {
    // Counts nesting, not uses: the count drops again after each Fill, so siblings may share a
    // template. The 17th level fails.
    if (++_templateDepth > kMaxTemplateDepth) {
        Fail("the template \"{}\" includes itself", path);
    }
    // The reference is to the Template itself, so it stays valid when nested templates make the
    // vector grow.
    const Template& base = *_templates.emplace_back(Resources::Load<Template>(path));
    if (node.Name().empty()) {
        node.SetName(base.Name());
    }
    // The template gets its own context: its references start from this node, not from the top of
    // the outer tree.
    Fill(node, base.Description(), {.root = &node, .source = base.Path()});
    --_templateDepth;
}

void TreeBuilder::SetKey(Node& node, std::string_view key, const Json& value,
                         const FieldContext& context) {
    if (key == "name") {
        node.SetName(value.AsString());
    } else if (key == "position") {
        node.SetLocalPosition(ReadAs<Vec3>(value));
    } else if (key == "rotation") {
        node.SetLocalRotation(ReadAs<Quat>(value));
    } else if (key == "scale") {
        node.SetLocalScale(ReadAs<Vec3>(value));
    } else if (key == "active") {
        node.SetActive(value.AsBool());
    } else if (key == "components") {
        for (const Json& values : value.AsArray()) {
            const auto& type = detail::ComponentTypeNamed(values["type"].AsString());
            // The context is copied for each component, since the owner set below differs.
            _unset.push_back({&type.fields(), &values, context});
            _unset.back().context.owner = &node.Attach(type.make());
        }
    } else if (key != "children" && key != "template" && key != "tag") {
        Fail("a node has no \"{}\" (at \"{}\")", key, node.Path());
    }
}

void TreeBuilder::SetFields() const {
    for (const auto& [table, values, context] : _unset) {
        try {
            // The table casts from void* straight to the concrete type, so it needs the address of
            // the complete object, which dynamic_cast<void*> gives even where the Component part
            // lies at an offset.
            table->Read(dynamic_cast<void*>(context.owner), *values, context, "type");
        } catch (const Failure& error) {
            Fail("{}: {}", context.owner->Label(), error.what());
        }
    }
}

}  // namespace marrowfen
