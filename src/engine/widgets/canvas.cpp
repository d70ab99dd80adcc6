/*
 * Scales, places and sizes a canvas node so that its rectangle covers the screen. The fit is made
 * on creation and again when the match changes, and the shared Interface learns of each canvas and
 * of the master.
 */
#include "engine/widgets/canvas.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/widgets/interface.h"

namespace marrowfen {
namespace {

// In layout units.
const Vec2 kReference{720, 1280};

// A minimised window may report no size at all.
Vec2 ScreenSize() {
    return glm::max(Runtime::Current().ScreenSize(), 1.0F);
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Field("matchWhenWider", &Canvas::_matchWhenWider);
    fields.Field("sortOrder", &Canvas::_sortOrder).Field("master", &Canvas::_isMaster);
}
MARROWFEN_COMPONENT(Canvas);

Canvas* Canvas::Master() {
    return Shared<Interface>().master.Get();
}

void Canvas::OnCreate() {
    Widget::OnCreate();
    FitToScreen();
    Shared<Interface>().AddCanvas(*this);
    if (_isMaster) {
        Shared<Interface>().master = this;
        GetNode().KeepAcrossLoads();
    }
}

// A screen of 1440x1280 has the ratios 2 and 1. A match of 0 gives scale 2 and a canvas of 720x640
// units; a match of 1 gives scale 1 and 1440x1280 units.
float Canvas::Scale() const {
    const Vec2 ratio = ScreenSize() / kReference;
    const float match = ratio.x > ratio.y ? _matchWhenWider : 0;
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void Canvas::SetMatchWhenWider(float match) {
    _matchWhenWider = match;
    FitToScreen();
}

void Canvas::FitToScreen() {
    const Vec2 screen = ScreenSize();
    GetNode().SetLocalScale(Vec3(Scale()));
    GetRect().SetAnchoredPosition(screen / 2.0F);
    GetRect().SetSize(screen / Scale());
}

}  // namespace marrowfen
