/*
 * Slides the container by an eased share of its height, and tells whether the finger that the
 * shared Interface follows belongs to a drawer or its overlay.
 */
#include "engine/widgets/drawer.h"

#include "engine/content/fields.h"
#include "engine/widgets/interface.h"

namespace marrowfen {
namespace {

// Room for what sticks out above the container, such as tabs and a shadow.
constexpr float kClearance = 120;

}  // namespace

void Drawer::Describe(Fields<Drawer>& fields) {
    fields.Inherit<Panel>();
    fields.Field("container", &Drawer::_container).Field("overlay", &Drawer::_overlay);
}
MARROWFEN_COMPONENT(Drawer);

bool Drawer::IsAnyDragged() {
    const Node* dragged = Shared<Interface>().Dragged();
    return dragged && dragged->TryGetInParents<Drawer>();
}

bool Drawer::IsOverlayTouched() const {
    return _overlay && Shared<Interface>().Touched() == &_overlay->GetNode();
}

void Drawer::Pose(float share) {
    // At share 0 a container 600 high sits 720 below its open place; at 1 it is at 0. Only y
    // moves, so x stays as laid out.
    const float travel = _container->Size().y + kClearance;
    _container->SetAnchoredPosition(
        {_container->AnchoredPosition().x, -travel * (1 - Eased(Ease::OutCubic, share))});
}

}  // namespace marrowfen
