#include "engine/widgets/canvas.h"

#include <cmath>
#include <glm/matrix.hpp>

#include "engine/content/fields.h"
#include "engine/widgets/interface.h"

namespace marrowfen {

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Field("reference", &Canvas::_reference).Field("match", &Canvas::_match);
    fields.Field("matchWhenWider", &Canvas::_matchWhenWider);
    fields.Field("sortOrder", &Canvas::_sortOrder).Field("master", &Canvas::_isMaster);
}
MARROWFEN_COMPONENT(Canvas);

Canvas* Canvas::Master() {
    return Shared<Interface>().master.Get();
}

void Canvas::OnCreate() {
    Widget::OnCreate();
    GetNode().SetLocalScale(Vec3(1 / kUnitsPerWorldUnit));
    FitToScreen();
    Shared<Interface>().AddCanvas(*this);
    if (_isMaster) {
        Shared<Interface>().master = this;
        GetNode().KeepAcrossLoads();
    }
}

float Canvas::Scale() const {
    const Vec2 ratio = Runtime::Current().ScreenSize() / _reference;
    const float match = ratio.x > ratio.y ? _matchWhenWider.value_or(_match) : _match;
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void Canvas::SetMatchWhenWider(float match) {
    _matchWhenWider = match;
    FitToScreen();
}

void Canvas::FitToScreen() {
    GetRect().SetSize(Runtime::Current().ScreenSize() / Scale());
}

Mat4 Canvas::ScreenMatrix() const {
    const float scale = Scale();
    const Vec3 middle(Runtime::Current().ScreenSize() / 2.0F, 0);
    return Compose(middle, kNoRotation, {scale, -scale, 1}) * glm::inverse(GetNode().WorldMatrix());
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
    return ScreenMatrix() * Vec4(worldPoint, 1);
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    return glm::inverse(ScreenMatrix()) * Vec4(screenPoint, 0, 1);
}

}  // namespace marrowfen
