/*
 * Ties a model and a material to a node and registers itself with the shared Drawables on
 * creation. The material starts out shared and gives way to a private copy on the first request
 * for one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/drawables.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Field("model", &MeshRenderer::_model)
        .Field("material", &MeshRenderer::_material)
        .Field("blob", &MeshRenderer::_blob)
        .Field("shadow", &MeshRenderer::_shadow)
        .Field("moving", &MeshRenderer::_moving);
}
MARROWFEN_COMPONENT(MeshRenderer);

void MeshRenderer::OnCreate() {
    if (!_material) {
        _material = Resources::Load<Material>(kDefaultMaterial);
    }
    Shared<Drawables<MeshRenderer>>().Add(*this);
}

void MeshRenderer::SetSharedMaterial(Asset<Material> material) {
    if (!material) {
        Fail("{} needs a material", Label());
    }
    _material = std::move(material);
    // Clears the mark, so the next OwnMaterial copies this material rather than handing it out to
    // be changed.
    _ownsMaterial = false;
}

const Asset<Material>& MeshRenderer::OwnMaterial() {
    if (!std::exchange(_ownsMaterial, true)) {
        _material = Material::CopyOf(_material);
    }
    return _material;
}

Node& MeshRenderer::Skeleton() const {
    // A node without a parent serves as its own skeleton.
    return GetNode().Parent() ? *GetNode().Parent() : GetNode();
}

}  // namespace marrowfen
