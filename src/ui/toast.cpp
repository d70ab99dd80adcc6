/*
 * Shows a short message and hides it one second after its pop-up has finished appearing.
 */
#include "ui/toast.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace marrowfen {
namespace {

constexpr float kShownSeconds = 1;

}  // namespace

void Toast::Describe(Fields<Toast>& fields) {
    fields.Field("mText", &Toast::mText);
}
MARROWFEN_COMPONENT(Toast);

void Toast::OnCreate() {
    _popup = &GetNode().Get<Popup>();
    _popup->onShowFinish.Add(*this, [this] { StartAutoHide(); });
    // If the pop-up was hidden in some other way, a countdown left running would cut the next
    // message short.
    _popup->onHideFinish.Add(*this, [this] { _autoHide.Stop(); });
}

void Toast::OnShow(std::string text) {
    Log::Info("Show");
    mText->SetText(std::move(text));
    // A message that replaces another gets its own full time.
    if (_popup->IsVisible()) {
        StartAutoHide();
    }
}

void Toast::StartAutoHide() {
    // The earlier countdown has to end first, or it would hide the newer message too soon.
    _autoHide.Stop();
    _autoHide = After(kShownSeconds, [this] { _popup->Hide(); });
}

}  // namespace marrowfen
