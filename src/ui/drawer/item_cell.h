// One cell of the level-up drawer: a toggle that shows an item of the room and its level.
#pragma once

#include "engine/content/resources.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/toggle.h"

namespace marrowfen {

struct ItemOffer;

class Image;

// Gives the image an item's grey icon, and its child "Colors" the same picture in colour.
void ShowItemIcon(Image& image, Asset<Sprite> icon);

class ItemCell final : public Component {
public:
    Toggle& GetToggle() const { return GetNode().Get<Toggle>(); }

    void Show(Asset<Sprite> icon, const ItemOffer& offer, bool isSelected) const;
    // The mark of an item that the selected one improves.
    void ShowLink(bool shown) const { GetNode().At("Lock").SetActive(shown); }
};

}  // namespace marrowfen
