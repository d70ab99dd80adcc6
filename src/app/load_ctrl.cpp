/*
 * Runs the boot from the first frame to a playable campus. The first frame starts the stall watch,
 * the network, the progress routine and the SDK. The progress routine then loads the campus scene
 * with its activation held, releases it, waits for the managers and the spawner, and at last
 * removes the loading screen and opens the player's notices. Both routines share the bar: one
 * moves it, the other reads it.
 */
#include "app/load_ctrl.h"

#include "app/loading_bar.h"
#include "core/constants/config.h"
#include "core/events/player_notices.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/platform/device.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/progress_bar.h"
#include "progression/cards/free_box.h"
#include "progression/offers/ads_manager.h"
#include "roles/spawner.h"
#include "services/analytics.h"
#include "services/network/network_manager.h"
#include "services/sdk/sdk_start.h"
#include "ui/loading/loading_watch.h"

namespace marrowfen {
namespace {

constexpr float kMatchOnWideScreens = 0.7F;
// The first half of the bar is the scene, the second the managers.
constexpr float kHalf = 0.5F;

void RunDailyResets() {
    CardSystem::RefreshBoxGetCounts();
    AdsManager::ClearAdCounts();
}

bool IsCampusReady() {
    return Global::IsLoadDone() && Spawner::IsInit();
}

}  // namespace

void LoadCtrl::Describe(Fields<LoadCtrl>& fields) {
    fields.Inherit<LoadingTips>();
    fields.Field("version", &LoadCtrl::version).Field("bar", &LoadCtrl::_bar);
}
MARROWFEN_COMPONENT(LoadCtrl);

void LoadCtrl::OnCreate() {
    GetNode().Get<Canvas>().SetMatchWhenWider(kMatchOnWideScreens);
}

void LoadCtrl::OnFirstFrame() {
    // Started ahead of the services below, so that the watch is already in place when they are set
    // going.
    Start(RefuseWhenLoadingStalls(_loadingStart, [this] { return _bar->Value(); }));
    Log::Info("loading PostStart");
    NetworkManager& network = NetworkManager::GetInstance();
    network.PostStart();
    network.GetServerTime(RunDailyResets);
    Log::Info("loading Start");
    Start(OnProgress());
    version->SetText(fmt::format("v{}", ApplicationVersion()));
    LoadTips();
    InitGameSDK();
    SendAnalytics(Config::Event::velmora_game_init, {{"initid", 0}, {"initresult", 0}});
}

Routine LoadCtrl::OnProgress() {
    co_await Seconds(1);
    // Loading additively keeps the boot scene, and this routine with it, alive beside the campus.
    // Held activation lets the load go ahead without the campus coming to life yet.
    const std::shared_ptr<SceneLoad> load =
        Shared<Scenes>().Load(ToInt(Global::curMapID()), LoadMode::Additive, Activation::Held);
    Log::Info("loading OnProgress Start");
    while (load->Progress() < kHalf) {
        // A load progress of 0.4 puts the bar at 0.2. The loop ends once progress reaches 0.5, and
        // the bar is then set to half.
        _bar->SetValue(load->Progress() * kHalf);
        Log::Debug("loading OnProgress LoadSceneAsync {}", load->Progress());
        co_await Seconds(kLoadingPollSeconds);
    }
    Log::Info("loading OnProgress LoadDone");
    _bar->SetValue(kHalf);
    co_await Seconds(1);

    // The campus can come to life only from here on, so the wait for its managers and spawner has
    // to follow the release.
    load->ReleaseActivation();
    while (!IsCampusReady()) {
        _bar->SetValue(kHalf + Global::LoadProgress(kHalf));
        Log::Debug("loading Global.IsLoadDone {}", Global::LoadProgress(kHalf));
        co_await Seconds(kLoadingPollSeconds);
    }
    FinishLoadingBar(*_bar);
    CardSystem::StartTimer();
    co_await Seconds(1);
    Log::Info("loading Destroy");
    // What comes after this must neither wait nor touch a member, since the node that owns this
    // routine is on its way out. The calls below are static and need nothing from it.
    GetNode().Destroy();
    PlayerNotices::Open();
    Log::Info("loading OnProgress End");
}

}  // namespace marrowfen
