// Lettering that stands in the world, such as a building's sign. It is centred on its node, lies in
// the node's x-y plane and reads when one looks along the node's forward axis.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

namespace marrowfen {

class Painter;

class WorldText final : public Component {
public:
    static void Describe(Fields<WorldText>& fields);

    void SetText(std::string text);

    // From the painter's units to the world.
    Mat4 PaintMatrix() const;
    void Paint(Painter& painter) const;

private:
    void OnCreate() override;
    const TextBlock& Block() const;

    std::string _text;
    // The height of a character, and the width to which a longer text is scaled down, in world
    // units.
    float _size = 2;
    std::optional<float> _maxWidth;
    Color _color;
    std::optional<Color> _outlineColor;

    mutable std::optional<TextBlock> _block;
};

}  // namespace marrowfen
