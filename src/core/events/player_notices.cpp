/*
 * Sends short texts to the toast pop-up, or holds them until Open has run. Tell keeps early texts
 * in memory, while TellOfLoss sets a flag in the database, so the loss notice alone outlives a run
 * that ends before Open. Open then sends everything held as a single toast.
 */
#include "core/events/player_notices.h"

#include <utility>
#include <vector>

#include "core/constants/ui_const.h"
#include "core/events/event_manager.h"
#include "engine/scene/runtime.h"
#include "engine/storage/database.h"

namespace marrowfen::PlayerNotices {
namespace {

constexpr const char* kLossNotice = "存档受损，有些进度没能找回";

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

void TellOfLoss() {
    if (Shared<State>().isOpen) {
        Show(kLossNotice);
    } else {
        Shared<Database>().SetUntoldLoss(true);
    }
}

void Open() {
    State& state = Shared<State>();
    state.isOpen = true;
    Database& store = Shared<Database>();
    const bool isLossUntold = store.HasUntoldLoss();
    if (isLossUntold) {
        // In front, so that the loss is read before the texts held in memory.
        state.held.insert(state.held.begin(), kLossNotice);
    }
    // The pop-up shows one text at a time.
    std::string joined;
    for (const std::string& text : std::exchange(state.held, {})) {
        joined += (joined.empty() ? "" : "\n") + text;
    }
    if (!joined.empty()) {
        Show(joined);
    }
    // Cleared only after the broadcast, so a run that stops before this point tells of the loss at
    // its next start.
    if (isLossUntold) {
        store.SetUntoldLoss(false);
    }
}

}  // namespace marrowfen::PlayerNotices
