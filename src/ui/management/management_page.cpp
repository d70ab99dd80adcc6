/*
 * Points a page's button at its destination: a click hides the enclosing pop-up first and then
 * runs the action.
 */
#include "ui/management/management_page.h"

#include "engine/widgets/button.h"
#include "engine/widgets/popup.h"

namespace marrowfen {

void ManagementPage::LeadTo(Button& button, std::function<void()> destination) {
    button.onClick.Set(*this, [this, go = std::move(destination)] {
        GetNode().TryGetInParents<Popup>()->Hide();
        go();
    });
}

}  // namespace marrowfen
