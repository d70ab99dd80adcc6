// A shape assembled from coloured primitives (content/lib/shapes.lua). Its resource is not read
// until something draws or measures it; it then stays for the life of the runtime.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/json.h"
#include "engine/content/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace marrowfen {

struct FieldContext;

class Model {
public:
    // The one model of that resource.
    static Asset<Model> At(std::string_view path);
    // A null description stands for the resource at `path`.
    Model(Json description, std::string path);

    // Faulty content fails once, and is an empty mesh from then on.
    const Mesh& MeshIn(const Outfit& outfit);
    // In the model's own space.
    Box Bounds();

private:
    Json _description;
    std::string _path;
    std::list<std::pair<Outfit, Mesh>> _meshes;
};

void ReadField(const Json& value, Asset<Model>& out, const FieldContext& context);

}  // namespace marrowfen
