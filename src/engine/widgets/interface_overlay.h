// Draws the interface over each frame, and the lettering that stands in the world. The Interface
// owns it; it touches GL only from the first frame that is drawn.
#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace marrowfen {

class Painter;

class InterfaceOverlay final : public Overlay {
public:
    InterfaceOverlay();
    ~InterfaceOverlay();

    void DrawInWorld(const View& view, FrameStats& stats) override;
    void DrawOnScreen(Vec2 pixels, FrameStats& stats) override;

private:
    struct Equipment;

    Equipment& GetEquipment();
    void Submit(const Painter& painter, const Mat4& projection, FrameStats& stats);

    std::unique_ptr<Equipment> _equipment;
};

}  // namespace marrowfen
