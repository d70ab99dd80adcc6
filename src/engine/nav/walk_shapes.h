// The components that shape the walking mesh for as long as they are active: WalkGround adds to it
// and WalkCut carves it. They must not move while active.
#pragma once

#include <vector>

#include "engine/nav/outline.h"
#include "engine/scene/component.h"

namespace marrowfen {

struct GroundBox {
    static void Describe(Fields<GroundBox>& fields);

    Vec2 center{0};
    Vec2 size{1};
    // Degrees about y.
    float rotation = 0;
};

class WalkShape : public Component {
public:
    virtual bool IsSolid() const = 0;
    virtual std::vector<Outline> Outlines() const = 0;

    std::vector<GroundBox> boxes;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

    // The boxes in world space, each side moved out by `margin`.
    std::vector<Outline> BoxOutlines(float margin) const;
};

class WalkGround final : public WalkShape {
public:
    static void Describe(Fields<WalkGround>& fields);

    bool IsSolid() const override { return false; }
    std::vector<Outline> Outlines() const override;

    std::vector<std::vector<Vec2>> polygons;
};

class WalkCut final : public WalkShape {
public:
    // How far the mesh stays from a cut: the radius of a character.
    static constexpr float kClearance = 0.5F;

    static void Describe(Fields<WalkCut>& fields);

    bool IsSolid() const override { return true; }
    std::vector<Outline> Outlines() const override { return BoxOutlines(kClearance); }
};

}  // namespace marrowfen
