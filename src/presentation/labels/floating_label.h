// The component at the top of every label's template. A label is made once by the ObjectUIPanel and
// then shows one request after another. Its look depends only on its age, so one that is out of
// sight needs no work.
#pragma once

#include <limits>

#include "core/events/obj_ui_parameter.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace marrowfen {

class Rect;

class FloatingLabel : public Component {
public:
    // How long a label outlasts its animation.
    static constexpr float kLinger = 0.1F;

    static void Describe(Fields<FloatingLabel>& fields);

    // How far it may shrink as the view widens.
    float LeastScale() const { return _leastScale; }
    // The room that it keeps clear of newer labels of its kind, in layout units at full size.
    Vec2 Footprint() const { return _footprint; }
    // A view wider than this camera size goes without it.
    float WidestView() const { return _widestView; }

    // Takes on a request of its own kind.
    virtual void SetAni(const ObjUIParameter& request) = 0;
    // The age is in seconds since then.
    virtual void Show(float age) = 0;
    virtual bool IsOver(float age, float duration) const { return age >= duration + kLinger; }

protected:
    // The path of an amount: up by `height`, a pause, and a fade.
    static void FloatUp(Rect& amount, float height, float age);
    static constexpr float kFloatSeconds = 1.5F;

    // "clean", "satiety" and so on, as the templates name their children.
    static std::string ChildName(StudentPropertyName need);

private:
    float _leastScale = 0.55F;
    Vec2 _footprint{0};
    float _widestView = std::numeric_limits<float>::max();
};

}  // namespace marrowfen
