/*
 * Takes a loading bar over its last tenth while the managers finish. One routine polls Global and
 * moves the bar, while another watches the bar's value for a stall. When loading is done the bar
 * fills, the overlay is hidden a second later, and a detached routine destroys its node.
 */
#include "app/game_loador_ctrl.h"

#include "app/loading_bar.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/scene/runtime.h"
#include "engine/widgets/progress_bar.h"
#include "ui/loading/loading_watch.h"

namespace marrowfen {
namespace {

constexpr float kStartShare = 0.9F;
constexpr float kLingerSeconds = 2;

Routine DestroyLater(Ref<Node> node) {
    co_await Seconds(kLingerSeconds);
    // The node may have gone in the meantime, for instance with its scene, so the reference is
    // tested after the wait.
    if (node) {
        node->Destroy();
    }
}

}  // namespace

void GameLoadorCtrl::Describe(Fields<GameLoadorCtrl>& fields) {
    fields.Field("bar", &GameLoadorCtrl::_bar);
}
MARROWFEN_COMPONENT(GameLoadorCtrl);

void GameLoadorCtrl::OnFirstFrame() {
    _bar->SetValueAtOnce(kStartShare);
    Start(RefuseWhenLoadingStalls(_loadingStart, [this] { return _bar->Value(); }));
    Start(OnProgress());
}

Routine GameLoadorCtrl::OnProgress() {
    co_await Seconds(kLoadingPollSeconds);
    while (!Global::IsLoadDone()) {
        _bar->SetValue(kStartShare + Global::LoadProgress(1 - kStartShare));
        co_await Seconds(kLoadingPollSeconds);
    }
    FinishLoadingBar(*_bar);
    co_await Seconds(1);
    // Detached, since an inactive node runs no routines.
    StartDetached(DestroyLater(&GetNode()));
    // This stops the node's routines, this one included, so no wait may be added after it.
    GetNode().SetActive(false);
    Log::Info("loading OnProgress End");
}

}  // namespace marrowfen
