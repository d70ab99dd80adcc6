#include "core/events/player_notices.h"

#include <utility>
#include <vector>

#include "core/constants/ui_const.h"
#include "core/events/event_manager.h"
#include "engine/scene/runtime.h"

namespace marrowfen::PlayerNotices {
namespace {

struct State {
    bool isOpen = false;
    std::vector<std::string> held;
};

void Show(const std::string& text) {
    EventManager::OnShowToast().BroadCastEvent(UIConst::Popup_Toast, text);
}

}  // namespace

void Tell(std::string text) {
    State& state = Shared<State>();
    if (state.isOpen) {
        Show(text);
    } else {
        state.held.push_back(std::move(text));
    }
}

void Open() {
    State& state = Shared<State>();
    state.isOpen = true;
    // The pop-up shows one text at a time.
    std::string joined;
    for (const std::string& text : std::exchange(state.held, {})) {
        joined += (joined.empty() ? "" : "\n") + text;
    }
    if (!joined.empty()) {
        Show(joined);
    }
}

}  // namespace marrowfen::PlayerNotices
