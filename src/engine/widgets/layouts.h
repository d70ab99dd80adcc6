// Layouts place their node's active children: a Stack in one row or column, a Grid in rows of equal
// cells. With `fit` on its Rect, the node takes the size of the result.
#pragma once

#include <vector>

#include "engine/widgets/widget.h"

namespace marrowfen {

enum class Direction { Row, Column };
// Start is the left, or the top.
enum class Placing { Start, Center, End, Stretch };

class Layout : public Widget {
public:
    static void Describe(Fields<Layout>& fields);

    bool ArrangesChildren() const override { return true; }

protected:
    std::vector<Rect*> Members() const;
    // Both sides' padding together.
    Vec2 Padding() const { return {_padding.x + _padding.z, _padding.y + _padding.w}; }
    Vec2 Spacing() const { return _spacing; }
    // `offset` is from the upper left corner inside the padding, with y down.
    void Put(Rect& member, const Box2& box, Vec2 offset, Vec2 size) const;

private:
    // Left, top, right, bottom.
    Vec4 _padding{0};
    Vec2 _spacing{0};
};

class Stack final : public Layout {
public:
    static void Describe(Fields<Stack>& fields);

    std::optional<Vec2> ContentSize(std::optional<float> width) const override;
    void Arrange(const Box2& box) override;

private:
    int Axis() const { return _direction == Direction::Row ? 0 : 1; }
    Vec2 SizeOf(const Rect& member, std::optional<float> innerWidth) const;

    Direction _direction = Direction::Column;
    Placing _along = Placing::Start;
    Placing _across = Placing::Center;
};

class Grid final : public Layout {
public:
    static void Describe(Fields<Grid>& fields);

    // How many cells fit side by side; at least 1.
    int Columns() const { return ColumnsIn(GetRect().Size().x); }

    std::optional<Vec2> ContentSize(std::optional<float> width) const override;
    void Arrange(const Box2& box) override;

private:
    int ColumnsIn(float width) const;

    Vec2 _cell{100};
    // The columns are centred as a block; with this, so is a last row that is not full.
    bool _centersLastRow = false;
};

}  // namespace marrowfen
