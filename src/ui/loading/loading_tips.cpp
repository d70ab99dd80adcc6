/*
 * Picks one tip for each need reported as lacking, and shows a single tip steadily or several in
 * rotation.
 */
#include "ui/loading/loading_tips.h"

#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/widgets/text.h"

namespace marrowfen {
namespace {

constexpr int kGeneralTips = 4;
constexpr float kSecondsPerTip = 4;

std::string PickTip(int topic) {
    return Rng().Pick(GameConfigManager::instance().TipsConfig().at(topic).tips);
}

}  // namespace

void LoadingTips::Describe(Fields<LoadingTips>& fields) {
    fields.Field("TipText", &LoadingTips::TipText);
}

void LoadingTips::LoadTips() {
    // Without this, an earlier rotation would go on writing to the same text.
    _cycle.Stop();
    std::vector<std::string> keys;
    for (const int need : GameDataManager::instance().GetMinProperty()) {
        keys.push_back(PickTip(need));
    }
    if (keys.size() > 1) {
        _cycle = Start(SetTips(keys));
    } else {
        SetTip(keys.empty() ? PickTip(kGeneralTips) : keys.front());
    }
}

void LoadingTips::SetTip(const std::string& key) const {
    TipText->SetText(TextManager::GetString(key));
}

// Takes the keys by value because the routine outlives LoadTips. They must not be empty, as the
// index wraps by their number: three keys run 0, 1, 2, 0. It loops until stopped.
Routine LoadingTips::SetTips(std::vector<std::string> keys) {
    for (size_t i = 0;; i = (i + 1) % keys.size()) {
        SetTip(keys[i]);
        co_await Seconds(kSecondsPerTip);
    }
}

}  // namespace marrowfen
