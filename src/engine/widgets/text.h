// A Text shows rich text (engine/text/text_layout.h) in its rectangle. It wraps at the rectangle's
// width and, rather than spill over, shrinks as far as its least size.
#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/widgets/graphic.h"

namespace marrowfen {

enum class VerticalAlign { Top, Middle, Bottom };

class Text final : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return _text; }
    // Costs nothing when the text is the same.
    void SetText(std::string text);
    std::string PlainText() const { return WithoutTags(_text); }
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    // Shows only this share of the characters, where they will stand once all are shown.
    void SetRevealed(float share) { _revealed = share; }

    // What it would take on one line, or as many as it has line feeds.
    Vec2 PreferredSize() const { return LayOutText(_text, _style, {}).size; }
    // Whether it spills over its rectangle even at its least size.
    bool Overflows() const;
    // What its lines take up when it is set in that box.
    Box2 LinesIn(const Box2& box) const;

    void Paint(Painter& painter, const Box2& box) const override;
    std::optional<Vec2> ContentSize(std::optional<float> width) const override;

private:
    void SetBold(bool bold) { _style.bold = bold; }
    void SetAlign(TextAlign align) { _style.align = align; }
    void Changed();
    const TextBlock& BlockIn(Vec2 room) const;

    std::string _text;
    TextStyle _style;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    bool _wraps = true;
    float _minSize = 20;
    float _outline = 0;
    Color _outlineColor{0, 0, 0, 1};
    float _revealed = 1;

    mutable TextBlock _block;
    mutable std::optional<Vec2> _blockRoom;
    mutable bool _spills = false;
};

}  // namespace marrowfen
