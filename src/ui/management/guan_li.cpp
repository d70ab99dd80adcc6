/*
 * Turns the pages of the management pop-up and keeps the visible one up to date. A toggle that
 * goes on passes through setToggle, which dresses the tab, finds the toggle's position in the top
 * or sub list, shows the page at that position and refreshes it. The two current positions are the
 * shared state: OnShow starts from the top one, and UpdateUI reads both to choose what to refresh.
 */
#include "ui/management/guan_li.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/widgets/popup.h"

namespace marrowfen {
namespace {

// A position in TopContents; on this page alone the sub page is refreshed too.
constexpr int kReportPage = 2;

struct TabLook {
    float height;
    const char* color;
    const char* wordColor;
    float wordSize;
};
constexpr float kTabWidth = 190;
constexpr TabLook kTabOn{80, "#ffffff", "#403c72", 36};
constexpr TabLook kTabOff{68, "#524aae", "#c4bfff", 30};

void Dress(Toggle& toggle, const TabLook& look) {
    const RowView tab(toggle.GetNode());
    toggle.GetNode().Get<Rect>().SetSize({kTabWidth, look.height});
    tab.SetColor(".", look.color);
    tab.SetColor("word", look.wordColor);
    tab.Get<Text>("word").SetFontSize(look.wordSize);
}

// Does nothing for a toggle of another list.
void TurnTo(const Toggle& toggle, const std::vector<Ref<Toggle>>& toggles,
            const std::vector<Ref<ManagementPage>>& pages, int& current) {
    const auto found = std::ranges::find(toggles, &toggle, &Ref<Toggle>::Get);
    if (found == toggles.end()) {
        return;
    }
    // The position among the toggles serves as the position among the pages, so both lists need
    // the same order, and a missing page makes at() throw.
    current = static_cast<int>(found - toggles.begin());
    for (const Ref<ManagementPage>& page : pages) {
        page->GetNode().SetActive(page == pages.at(current));
    }
}

}  // namespace

void GuanLi::Describe(Fields<GuanLi>& fields) {
    fields.Field("TopToggles", &GuanLi::TopToggles).Field("TopContents", &GuanLi::TopContents);
    fields.Field("SubToggles", &GuanLi::SubToggles).Field("SubContents", &GuanLi::SubContents);
    fields.Action("OnShow", &GuanLi::OnShow).Action("OnValueChanged", &GuanLi::OnValueChanged);
    fields.Action("OnCloseBtn", &GuanLi::OnCloseBtn);
}
MARROWFEN_COMPONENT(GuanLi);

void GuanLi::OnCreate() {
    AutoRelease(EventManager::OnMoneyChanged().Subscribe(this, &GuanLi::RefreshIfOpen));
    AutoRelease(EventManager::OnStudentInfoChange().Subscribe(this, &GuanLi::RefreshIfOpen));
}

void GuanLi::OnShow() {
    Toggle& toggle = *TopToggles.at(_curTopPage);
    toggle.SetOn(true);
    // Called outright, so the page is shown and refreshed even if the toggle was already on and
    // SetOn changes nothing.
    setToggle(toggle, true);
}

void GuanLi::OnValueChanged(Toggle& toggle) {
    Log::Info("toggle OnValueChanged: {0}", toggle.Label());
    // A toggle that goes off comes here as well, but only its look changes; the one that goes on
    // turns the page.
    setToggle(toggle, toggle.IsOn());
}

// The campus goes on behind the pop-up, so its figures change while they are looked at.
void GuanLi::RefreshIfOpen() {
    if (GetNode().Get<Popup>().IsOpen()) {
        UpdateUI();
    }
}

void GuanLi::OnCloseBtn() const {
    GetNode().Get<Popup>().Hide();
}

void GuanLi::setToggle(Toggle& toggle, bool isOn) {
    Dress(toggle, isOn ? kTabOn : kTabOff);
    if (isOn) {
        // Both lists are tried, and the one without this toggle keeps its position. UpdateUI comes
        // last, because it reads the positions set here.
        TurnTo(toggle, TopToggles, TopContents, _curTopPage);
        TurnTo(toggle, SubToggles, SubContents, _curSubPage);
        UpdateUI();
    }
}

void GuanLi::UpdateUI() const {
    // Only the current pages are refreshed. A hidden one may hold old figures until its toggle
    // goes on, which refreshes it.
    TopContents.at(_curTopPage)->Refresh();
    if (_curTopPage == kReportPage) {
        UpdateSubUI();
    }
}

void GuanLi::UpdateSubUI() const {
    SubContents.at(_curSubPage)->Refresh();
}

}  // namespace marrowfen
