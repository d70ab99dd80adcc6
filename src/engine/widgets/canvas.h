// A Canvas is the top of a tree of rectangles. It covers the window and scales layout units to
// pixels, so the world position of a node on it is its screen position: pixels from the bottom
// left.
#pragma once

#include "engine/widgets/widget.h"

namespace marrowfen {

// Switched off by SetEnabled(false): then it is neither drawn nor hit, but all below it runs on.
class Canvas final : public Widget {
public:
    static void Describe(Fields<Canvas>& fields);

    // The canvas that pop-ups are made on, kept across scene loads; null before there is one.
    static Canvas* Master();

    // Pixels to a layout unit.
    float Scale() const;
    // The scale makes the reference size's width fit the window (match 0), its height (match 1) or
    // something between. This is the match for a window that is wider than the reference.
    void SetMatchWhenWider(float match);
    // Higher canvases are drawn later and hit first.
    int SortOrder() const { return _sortOrder; }

private:
    friend class Interface;

    void OnCreate() override;
    void FitToScreen();

    Vec2 _reference{720, 1280};
    float _match = 0;
    std::optional<float> _matchWhenWider;
    int _sortOrder = 0;
    bool _isMaster = false;
};

}  // namespace marrowfen
