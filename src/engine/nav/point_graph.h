// A named network of two-way roads, for agents that keep to roads instead of the walking mesh. It
// lives with its node, which must not move.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/nav/path.h"
#include "engine/scene/component.h"

namespace marrowfen {

class PointGraph final : public Component {
public:
    static void Describe(Fields<PointGraph>& fields);
    // Fails when the loaded scenes have none of that name.
    static const PointGraph& Named(std::string_view name);

    // The graph's points along the shortest way between those nearest the two places. Fails when
    // no road joins them.
    Path FindPath(Vec3 from, Vec3 to) const;

protected:
    void OnCreate() override;

private:
    struct Point {
        Vec3 place;
        std::vector<size_t> neighbours;
    };

    size_t PointAt(Vec3 place);
    size_t Nearest(Vec3 place) const;

    std::string _name;
    std::vector<std::vector<Vec2>> _roads;
    std::vector<Point> _points;
};

}  // namespace marrowfen
