// The clothes of one student or visitor: the materials of its model's "Npc" renderers.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace marrowfen {

class MeshRenderer;

class Wardrobe {
public:
    void Adopt(Node& model);

    void WearRandomClothes(bool isFemale);
    // Keeps the face and hair that came with the everyday clothes.
    void WearGown(bool isFemale) const;
    // Changes this character alone.
    void SetShaderValue(Material::Property property, bool isOn) const;
    // The cooking school's uniform (ChuShi is the cook).
    void ShowChefsWhites(bool shown) const;

private:
    void Wear(bool isFemale, std::string_view outfit) const;

    std::vector<Ref<MeshRenderer>> _renderers;
    Ref<Node> _chefsWhites;
    int _everydayNumber = 1;
};

}  // namespace marrowfen
