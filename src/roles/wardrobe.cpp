/*
 * Dresses a character by giving one material to all the renderers that Adopt gathered, so Adopt
 * has to come before any change of clothes. The number drawn for the everyday clothes is kept,
 * because the gown's material name is built from it.
 */
#include "roles/wardrobe.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"

namespace marrowfen {
namespace {

// Everyday clothes are numbered from 1; the gown comes last.
int GownNumber(bool isFemale) {
    return isFemale ? 11 : 12;
}

}  // namespace

void Wardrobe::Adopt(Node& model) {
    _chefsWhites = model.Find("Npc_Chushi");
    for (MeshRenderer* renderer : model.AllInChildren<MeshRenderer>()) {
        if (renderer->GetNode().Name().starts_with("Npc")) {
            // The list is added to and never cleared, so a second Adopt would keep the first
            // model's renderers too.
            _renderers.emplace_back(renderer);
        }
    }
}

void Wardrobe::WearRandomClothes(bool isFemale) {
    _everydayNumber = Rng().Range(1, GownNumber(isFemale));
    Wear(isFemale, std::to_string(_everydayNumber));
}

void Wardrobe::WearGown(bool isFemale) const {
    // With everyday number 4 this loads NPC_XS_NV_11_4 for a woman and NPC_XS_NAN_12_4 for a man.
    Wear(isFemale, fmt::format("{}_{}", GownNumber(isFemale), _everydayNumber));
    ShowChefsWhites(false);
}

void Wardrobe::Wear(bool isFemale, std::string_view outfit) const {
    const Asset<Material> clothes = Resources::Load<Material>(
        fmt::format("Material/Student/NPC_XS_{}_{}", isFemale ? "NV" : "NAN", outfit));
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        renderer->SetSharedMaterial(clothes);
    }
}

void Wardrobe::SetShaderValue(Material::Property property, bool isOn) const {
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        // Characters in the same outfit share its material, so the value goes to the renderer's
        // own.
        renderer->OwnMaterial()->SetValue(property, isOn ? 1 : 0);
    }
}

void Wardrobe::ShowChefsWhites(bool shown) const {
    if (_chefsWhites) {
        _chefsWhites->SetActive(shown);
    }
}

}  // namespace marrowfen
