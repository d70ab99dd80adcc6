// The bases of the controllers of full-screen views and of drawers. Each shares a node with the
// panel it controls, and names that panel after the node.
#pragma once

#include "core/events/ui_f_event_auto_release.h"
#include "engine/widgets/drawer.h"

namespace marrowfen {

class UIViewCtrlBase : public UIFEventAutoRelease {
public:
    virtual void Show() { ctrlView->Show(); }
    virtual void Hide() { ctrlView->Hide(); }

protected:
    // An override calls this first.
    void OnCreate() override;

    Ref<ViewPanel> ctrlView;
};

class UIDrawerCtrlBase : public UIFEventAutoRelease {
public:
    static void Describe(Fields<UIDrawerCtrlBase>& fields);

    virtual void Show(bool instantAction) { ctrlView->Show(instantAction); }
    virtual void Hide(bool instantAction) { ctrlView->Hide(instantAction); }

protected:
    // An override calls these first.
    void OnCreate() override;
    void OnFrame() override;

    Ref<Drawer> ctrlView;

private:
    void Close() { Hide(false); }

    // A touch on the overlay closes the drawer.
    bool IsOverlayClose = false;
};

}  // namespace marrowfen
