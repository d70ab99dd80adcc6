// Draws a model at its node, with one material, while it is active. docs/drawing.md lists its
// fields.
#pragma once

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace marrowfen {

class MeshRenderer : public Component {
public:
    static constexpr std::string_view kDefaultMaterial = "Material/Outdoor";

    static void Describe(Fields<MeshRenderer>& fields);

    const Asset<Model>& GetModel() const { return _model; }
    // The model's box in the node's own space; empty without a model.
    Box LocalBounds() const { return _model ? _model->Bounds() : Box(); }

    // The material it draws with. A change to it shows on everything else that uses it.
    const Asset<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(Asset<Material> material);
    // A material that it alone draws with: the first call puts a copy in place of the shared one.
    const Asset<Material>& OwnMaterial();

    bool CastsShadow() const { return _shadow; }
    bool IsMoving() const { return _moving; }
    // The width and depth of the patch of shade beneath it; zero for none.
    Vec2 Blob() const { return _blob; }
    // The node that the model's bones are found below.
    Node& Skeleton() const;

private:
    void OnCreate() override;

    Asset<Model> _model;
    Asset<Material> _material;
    Vec2 _blob{0};
    bool _ownsMaterial = false;
    bool _shadow = true;
    bool _moving = false;
};

}  // namespace marrowfen
