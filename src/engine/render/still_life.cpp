/*
 * Works out where each mesh of a template would stand, by walking its description from the root
 * down. Visit lays a node over the templates it starts from, places it under its parent, notes its
 * matrix by name, and adds its meshes before going on to its children. Parts that hang on a bone
 * get their matrices after the walk, since the bone may be a node that is visited later.
 */
#include "engine/render/still_life.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/render/mesh_renderer.h"

namespace marrowfen {
namespace {

constexpr size_t kMaxTemplateDepth = 16;

// A node's description and those of the templates it starts from, the overriding one first.
std::vector<const Json*> LayersOf(const Json& description) {
    std::vector<const Json*> layers{&description};
    while (const Json* base = layers.back()->Find("template")) {
        // The description itself counts as one layer, so sixteen templates may follow it and a
        // seventeenth fails.
        if (layers.size() > kMaxTemplateDepth) {
            Fail("the template \"{}\" includes itself", base->AsString());
        }
        layers.push_back(&Resources::Load<Template>(base->AsString())->Description());
    }
    return layers;
}

// The first layer that has the key decides, and its value is taken whole rather than merged with
// those below.
template <class T>
T Inherited(const std::vector<const Json*>& layers, std::string_view key, T otherwise) {
    for (const Json* layer : layers) {
        if (const Json* value = layer->Find(key)) {
            return ReadAs<T>(*value);
        }
    }
    return otherwise;
}

// Unlike single values, lists add up: a node's own elements come first, then those of each
// template in turn.
std::vector<const Json*> Listed(const std::vector<const Json*>& layers, std::string_view key) {
    std::vector<const Json*> all;
    for (const Json* layer : layers) {
        if (const Json* list = layer->Find(key)) {
            for (const Json& element : list->AsArray()) {
                all.push_back(&element);
            }
        }
    }
    return all;
}

// The first entry wins where a name occurs twice. The result points into `entries`, so it must not
// outlive a change to them.
template <class Entries>
const auto* Named(const Entries& entries, const std::string& name) {
    const auto found = std::ranges::find(entries, name, &Entries::value_type::first);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

void NodePose::Describe(Fields<NodePose>& fields) {
    fields.Field("position", &NodePose::position).Field("rotation", &NodePose::rotation);
    fields.Field("scale", &NodePose::scale);
}

void ReadField(const Json& value, NodePose& out, const FieldContext& context) {
    if (value.IsObject()) {
        FieldTableOf<NodePose>().Read(&out, value, context);
    } else {
        ReadField(value, out.rotation, context);
    }
}

StillLife::StillLife(const Asset<Model>& model, const Asset<Material>& material) {
    Add(model, material, Mat4(1));
}

StillLife::StillLife(std::string_view templatePath, Asset<Material> material, Pose pose)
    : _material(std::move(material)), _pose(std::move(pose)) {
    // Being the topmost layer, this `active` shows a template whose own root is inactive; inactive
    // nodes further down are still left out.
    Visit(Json::Object{{"template", templatePath}, {"active", true}}, Mat4(1));
    for (Piece& piece : _pieces) {
        if (const std::string& bone = piece.part->bone; !bone.empty()) {
            const Mat4* matrix = Named(_nodes, bone);
            if (!matrix) {
                Fail("{} has no bone \"{}\"", templatePath, bone);
            }
            // Replaced, not multiplied: the bone's matrix already includes all its parents.
            piece.matrix = *matrix;
        }
    }
}

void StillLife::Visit(const Json& description, const Mat4& parent) {
    const std::vector<const Json*> layers = LayersOf(description);
    // The children go too, and none of their names are noted, so a part that hangs on one of them
    // fails as having no bone.
    if (!Inherited(layers, "active", true)) {
        return;
    }
    const auto name = Inherited<std::string>(layers, "name", "");
    const NodePose* posed = Named(_pose, name);
    const NodePose pose = posed ? *posed : NodePose();
    // With a height of 1 and a scale of 2, a pose of 0.5 and 1.5 gives a height of 1.5 and a scale
    // of 3, all within the parent's space.
    const Mat4 matrix =
        parent * Compose(Inherited(layers, "position", Vec3(0)) + pose.position,
                         pose.rotation.value_or(Inherited(layers, "rotation", kNoRotation)),
                         Inherited(layers, "scale", Vec3(1)) * pose.scale);
    _nodes.emplace_back(name, matrix);
    for (const Json* component : Listed(layers, "components")) {
        if ((*component)["type"].AsString() == "MeshRenderer" && component->Find("model")) {
            // A material given for the whole still life comes first, then the component's own; if
            // neither is there, Add falls back to the default.
            Add(ReadAs<Asset<Model>>((*component)["model"]),
                _material ? _material : Inherited({component}, "material", Asset<Material>()),
                matrix);
        }
    }
    for (const Json* child : Listed(layers, "children")) {
        Visit(*child, matrix);
    }
}

void StillLife::Add(const Asset<Model>& model, Asset<Material> material, const Mat4& matrix) {
    // Must be settled before the loop, because the material's outfit chooses the mesh.
    if (!material) {
        material = Resources::Load<Material>(MeshRenderer::kDefaultMaterial);
    }
    for (const Mesh::Part& part : model->MeshIn(material->GetOutfit()).parts) {
        _pieces.push_back({model, &part, material, matrix});
    }
}

}  // namespace marrowfen
