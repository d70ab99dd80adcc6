/*
 * Measures a node's children and places them in a line or a grid. ContentSize and Arrange rest on
 * the same helpers, SizeOf for a Stack and ColumnsIn for a Grid, so that the measured size agrees
 * with the placement. Both count offsets downwards from the upper left corner inside the padding,
 * and Put turns these into boxes with y up.
 */
#include "engine/widgets/layouts.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace marrowfen {
namespace {

// How much of the spare room comes first.
float ShareBefore(Placing placing) {
    // Relies on the order of the enum: Start gives 0, Center a half and End 1. Stretch fills the
    // room, so nothing goes before it.
    return placing == Placing::Stretch ? 0 : static_cast<float>(placing) / 2;
}

float Gaps(size_t count) {
    // Zero is handled apart because subtracting 1 from an unsigned zero would wrap round.
    return count == 0 ? 0 : static_cast<float>(count - 1);
}

}  // namespace

void Layout::Describe(Fields<Layout>& fields) {
    fields.Field("padding", &Layout::_padding).Field("spacing", &Layout::_spacing);
}

std::vector<Rect*> Layout::Members() const {
    std::vector<Rect*> members = GetRect().ChildRects();
    // Floating children are left out of both measuring and placing.
    std::erase_if(members, [](const Rect* member) { return member->Floats(); });
    return members;
}

void Layout::Put(Rect& member, const Box2& box, Vec2 offset, Vec2 size) const {
    // With the box's top at 300, a top padding of 10, an offset of 20 and a height of 50, the
    // member spans 220 to 270.
    const Vec2 min(box.min.x + _padding.x + offset.x, box.max.y - _padding.y - offset.y - size.y);
    member.PlaceInLayout(GetRect(), {min, min + size});
}

void Stack::Describe(Fields<Stack>& fields) {
    fields.Inherit<Layout>();
    fields.Field("direction", &Stack::_direction);
    fields.Field("along", &Stack::_along).Field("across", &Stack::_across);
}
MARROWFEN_COMPONENT(Stack);

Vec2 Stack::SizeOf(const Rect& member, std::optional<float> innerWidth) const {
    Vec2 room = member.OwnSize();
    // A stretched member of a column is measured at the width it will get, so a height that
    // depends on the width comes out right.
    if (innerWidth && _direction == Direction::Column && _across == Placing::Stretch) {
        room.x = *innerWidth;
    }
    return member.Measure(room);
}

std::optional<Vec2> Stack::ContentSize(std::optional<float> width) const {
    const std::vector<Rect*> members = Members();
    const std::optional<float> innerWidth = width ? std::optional(*width - Padding().x) : width;
    const int along = Axis();
    const int across = 1 - along;
    Vec2 total(0);
    total[along] = Spacing()[along] * Gaps(members.size());
    for (const Rect* member : members) {
        const Vec2 size = SizeOf(*member, innerWidth);
        // Sizes add up along the stack and the largest counts across it: heights of 40, 50 and 60
        // with a spacing of 10 make 170 before padding.
        total[along] += size[along];
        total[across] = std::max(total[across], size[across]);
    }
    return total + Padding();
}

void Stack::Arrange(const Box2& box) {
    const std::vector<Rect*> members = Members();
    const Vec2 inner = box.Size() - Padding();
    const int along = Axis();
    const int across = 1 - along;
    // ContentSize includes the padding, so it is compared with the whole box. The result is
    // negative when the contents overflow.
    const float spare = box.Size()[along] - ContentSize(box.Size().x).value_or(Vec2(0))[along];
    float growth = 0;
    for (const Rect* member : members) {
        growth += member->Grow();
    }

    Vec2 offset(0);
    // Growing members use up all the spare room, so then nothing is left to put first.
    offset[along] = growth > 0 ? 0 : spare * ShareBefore(_along);
    for (Rect* member : members) {
        Vec2 size = SizeOf(*member, inner.x);
        if (growth > 0) {
            // A spare 90 shared by members that grow by 1 and 2 gives them 30 and 60.
            size[along] += spare * member->Grow() / growth;
        }
        if (_across == Placing::Stretch) {
            size[across] = inner[across];
        }
        offset[across] = (inner[across] - size[across]) * ShareBefore(_across);
        Put(*member, box, offset, size);
        offset[along] += size[along] + Spacing()[along];
    }
}

void Grid::Describe(Fields<Grid>& fields) {
    fields.Inherit<Layout>();
    fields.Field("cell", &Grid::_cell).Field("centersLastRow", &Grid::_centersLastRow);
}
MARROWFEN_COMPONENT(Grid);

int Grid::ColumnsIn(float width) const {
    // A row has one gap fewer than cells, so one spacing is added to make cell and gap divide
    // evenly. A room of 320 with cells of 100 and a spacing of 10 gives 330 / 110, which is 3
    // columns.
    const float room = width - Padding().x + Spacing().x;
    return std::max(1, static_cast<int>(room / (_cell.x + Spacing().x)));
}

std::optional<Vec2> Grid::ContentSize(std::optional<float> width) const {
    const size_t count = Members().size();
    // Without a width everything goes in one row. At least one column is kept for an empty grid,
    // since the next line divides by it.
    const size_t columns = width ? static_cast<size_t>(ColumnsIn(*width)) : std::max(count, 1UL);
    // Rounds up: 7 members in 3 columns take 3 rows.
    const size_t rows = (count + columns - 1) / columns;
    return Vec2(columns, rows) * _cell + Vec2(Gaps(columns), Gaps(rows)) * Spacing() + Padding();
}

void Grid::Arrange(const Box2& box) {
    const std::vector<Rect*> members = Members();
    const auto columns = static_cast<size_t>(ColumnsIn(box.Size().x));
    const Vec2 pitch = _cell + Spacing();
    for (size_t i = 0; i < members.size(); ++i) {
        const size_t row = i / columns;
        const size_t inRow =
            _centersLastRow ? std::min(columns, members.size() - row * columns) : columns;
        // The last gap is taken off again. In the grid of 320, a last row of one cell is 100 wide
        // and is indented by 110 if it is centred.
        const float rowWidth = static_cast<float>(inRow) * pitch.x - Spacing().x;
        const Vec2 indent((box.Size().x - Padding().x - rowWidth) / 2, 0);
        Put(*members[i], box, indent + Vec2(i % columns, row) * pitch, _cell);
    }
}

}  // namespace marrowfen
