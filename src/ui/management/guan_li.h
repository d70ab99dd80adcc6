// The controller of the pop-up "GuanLi" (management). It turns the pages: new buildings, the
// students' needs, and the report with its three lists. It lasts for the run.
#pragma once

#include <vector>

#include "core/events/ui_f_event_auto_release.h"
#include "engine/widgets/toggle.h"
#include "ui/management/management_page.h"

namespace marrowfen {

class GuanLi final : public UIFEventAutoRelease {
public:
    static void Describe(Fields<GuanLi>& fields);

    // The page that the next showing begins on.
    void setTopPage(int page) { _curTopPage = page; }

private:
    void OnCreate() override;
    void OnShow();
    void OnValueChanged(Toggle& toggle);
    void RefreshIfOpen();
    void OnCloseBtn() const;

    void setToggle(Toggle& toggle, bool isOn);
    void UpdateUI() const;
    void UpdateSubUI() const;

    // Each toggle shows the page at its own position.
    std::vector<Ref<Toggle>> TopToggles;
    std::vector<Ref<ManagementPage>> TopContents;
    std::vector<Ref<Toggle>> SubToggles;
    std::vector<Ref<ManagementPage>> SubContents;
    int _curTopPage = 0;
    int _curSubPage = 0;
};

}  // namespace marrowfen
