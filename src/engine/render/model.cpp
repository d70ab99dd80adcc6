/*
 * Keeps one model per resource path and builds a mesh once for each outfit asked for. At hands out
 * models without reading their content, which waits for the first MeshIn or Bounds.
 */
#include "engine/render/model.h"

#include <map>

#include "engine/content/fields.h"
#include "engine/render/tessellation.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

struct ModelStore {
    std::map<std::string, Asset<Model>, std::less<>> models;
};

}  // namespace

Asset<Model> Model::At(std::string_view path) {
    auto& models = Shared<ModelStore>().models;
    auto entry = models.find(path);
    if (entry == models.end()) {
        entry = models.emplace(path, std::make_shared<Model>(Json(), std::string(path))).first;
    }
    return entry->second;
}

Model::Model(Json description, std::string path)
    : _description(std::move(description)), _path(std::move(path)) {}

const Mesh& Model::MeshIn(const Outfit& outfit) {
    for (const auto& [worn, mesh] : _meshes) {
        if (worn == outfit) {
            return mesh;
        }
    }
    // The empty mesh goes in before tessellation, so after a failure the next call finds it and
    // returns it without trying again. The list keeps earlier references valid as it grows.
    Mesh& mesh = _meshes.emplace_back(outfit, Mesh()).second;
    try {
        mesh = Tessellate(_description.IsNull() ? Resources::Read(_path) : _description, outfit);
    } catch (const Failure& error) {
        Fail("{}: {}", _path, error.what());
    }
    return mesh;
}

Box Model::Bounds() {
    return MeshIn({}).Bounds();
}

void ReadField(const Json& value, Asset<Model>& out, const FieldContext& context) {
    // A string is shared by path; any other value makes a separate model.
    out = value.IsString() ? Model::At(value.AsString())
                           : std::make_shared<Model>(value, std::string(context.source));
}

}  // namespace marrowfen
