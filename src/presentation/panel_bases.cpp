/*
 * Finds the panel on the controller's own node and names it, and closes an open drawer when its
 * overlay is touched, if the drawer's data ask for that.
 */
#include "presentation/panel_bases.h"

#include "engine/content/fields.h"

namespace marrowfen {

void UIViewCtrlBase::OnCreate() {
    const Node& node = GetNode();
    ctrlView = &node.Get<ViewPanel>();
    const std::vector<ViewPanel*> views = node.AllInChildren<ViewPanel>(Inactive::Skip);
    for (size_t i = 0; i < views.size(); ++i) {
        // Three active views under a node "Shop" become Shop, Shop_1 and Shop_2.
        views[i]->name = i == 0 ? node.Name() : fmt::format("{}_{}", node.Name(), i);
    }
}

void UIDrawerCtrlBase::Describe(Fields<UIDrawerCtrlBase>& fields) {
    fields.Field("IsOverlayClose", &UIDrawerCtrlBase::IsOverlayClose);
    fields.Action("Close", &UIDrawerCtrlBase::Close);
}

void UIDrawerCtrlBase::OnCreate() {
    ctrlView = &GetNode().Get<Drawer>();
    ctrlView->name = GetNode().Name();
}

void UIDrawerCtrlBase::OnFrame() {
    if (IsOverlayClose && ctrlView->IsOpen() && ctrlView->IsOverlayTouched()) {
        // Close goes through the virtual Hide, so a derived controller's override runs here too.
        Close();
    }
}

}  // namespace marrowfen
