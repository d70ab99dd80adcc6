// The base of what shows and hides as a whole: views, drawers and pop-ups. A hidden panel is
// neither drawn nor hit, but its components run on; one that has begun to hide takes no more taps.
#pragma once

#include <string>

#include "engine/scene/signal.h"
#include "engine/tween/tween.h"
#include "engine/widgets/widget.h"

namespace marrowfen {

class Panel : public Widget {
public:
    enum class State { Hidden, Showing, Shown, Hiding };

    static void Describe(Fields<Panel>& fields);

    // Fully shown; fully hidden; on its way in or fully shown.
    bool IsVisible() const { return _state == State::Shown; }
    bool IsHidden() const { return _state == State::Hidden; }
    bool IsOpen() const { return _state == State::Showing || _state == State::Shown; }

    // Each does nothing when the panel is going that way already, except that an instant one
    // finishes the journey.
    virtual void Show(bool instant = false);
    virtual void Hide(bool instant = false);

    bool HidesNode() const override { return IsHidden(); }
    bool RefusesTaps() const override { return !IsOpen(); }

    // What the game calls it; the node's name unless it is given another.
    std::string name;
    Signal<> onShowStart;
    Signal<> onShowFinish;
    Signal<> onHideStart;
    Signal<> onHideFinish;

protected:
    explicit Panel(State state) : _state(state) {}

    void OnCreate() override;
    // Shows the panel at a share of its way from hidden (0) to shown (1).
    virtual void Pose(float share) = 0;
    virtual void OnHidden() {}

private:
    void Travel(State state, bool instant);
    void Arrive();
    void HideAnimated() { Hide(); }

    State _state;
    float _share = 0;
    float _seconds = 0.25F;
    TweenHandle _travel;
};

// A part of the screen that begins shown, and fades.
class ViewPanel final : public Panel {
public:
    ViewPanel() : Panel(State::Shown) {}

private:
    void Pose(float share) override { GetRect().SetAlpha(share); }
};

}  // namespace marrowfen
