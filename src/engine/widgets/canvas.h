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
    // The scale makes 720 layout units span the window's width. In a window wider than 720x1280, a
    // match of 1 makes 1280 span its height instead.
    void SetMatchWhenWider(float match);
    // Higher canvases are drawn later and hit first.
    int SortOrder() const { return _sortOrder; }

private:
    friend class Interface;

    void OnCreate() override;
    void FitToScreen();

    float _matchWhenWider = 0;
    int _sortOrder = 0;
    bool _isMaster = false;
};

}  // namespace marrowfen
