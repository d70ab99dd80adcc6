// The meshes of a model or a template, each where it would be, read from the description alone:
// no node is made and no component runs. It lives for one picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/model.h"

namespace marrowfen {

struct FieldContext;
template <class T>
class Fields;

// How one node is posed. In content it is just a rotation, or a table of the three.
struct NodePose {
    static void Describe(Fields<NodePose>& fields);

    // The position adds to the node's own, the rotation replaces it and the scale multiplies it.
    Vec3 position{0};
    std::optional<Quat> rotation;
    Vec3 scale{1};
};

void ReadField(const Json& value, NodePose& out, const FieldContext& context);

class StillLife {
public:
    // By node name.
    using Pose = std::vector<std::pair<std::string, NodePose>>;

    struct Piece {
        // Keeps the part alive.
        Asset<Model> model;
        const Mesh::Part* part;
        Asset<Material> material;
        Mat4 matrix;
    };

    // A `material` that is not null replaces every other.
    StillLife(const Asset<Model>& model, const Asset<Material>& material);
    StillLife(std::string_view templatePath, Asset<Material> material, Pose pose);

    const std::vector<Piece>& Pieces() const { return _pieces; }

private:
    void Visit(const Json& description, const Mat4& parent);
    void Add(const Asset<Model>& model, Asset<Material> material, const Mat4& matrix);

    Asset<Material> _material;
    Pose _pose;
    std::vector<Piece> _pieces;
    std::vector<std::pair<std::string, Mat4>> _nodes;
};

}  // namespace marrowfen
