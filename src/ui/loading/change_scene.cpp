/*
 * Carries the player from one campus to the next behind the pop-up. SetNextMap names the target,
 * OnShowStart shows its picture and name, and OnShowFinish starts the stall watch, the change
 * itself and the tips. Change loads the new scene without activating it, halts the old campus,
 * switches the current map and only then lets the scene take over.
 */
#include "ui/loading/change_scene.h"

#include "core/constants/ui_const.h"
#include "core/global.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/popup.h"
#include "roles/spawner.h"
#include "ui/drawer/ui_lv_up_panel_ctrl.h"
#include "ui/loading/loading_watch.h"
#include "ui/pop_up_manager.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

constexpr float kPollSeconds = 0.1F;

// A tap that slipped in before the pop-up may have opened them, for a room of the campus being
// left.
void WithdrawPurchases() {
    Canvas::Master()->GetNode().GetInChildren<UILvUpPanelCtrl>().Hide(true);
    PopUpManager::GetInstance().GETPopUI(std::string(UIConst::Popup_NewBuilding)).Hide(true);
}

// From here until the next campus has started, the clock and the spawner stand still.
void StopCampus() {
    GameManager::GetInstance().StopRoutines();
    Spawner::IsInit() = false;
    GameManager::IsInit() = false;
    TimeManager::GetInstance().ResetManager();
}

void MakeCurrent(MapID campus) {
    Global::curMapID() = campus;
    // ParseCurMap takes no id, so the current map is set before it is called.
    Shared<Preferences>().SetInt(Global::kCurMapKey, ToInt(campus));
    GameDataManager::instance().ParseCurMap();
}

}  // namespace

void ChangeScene::Describe(Fields<ChangeScene>& fields) {
    fields.Inherit<LoadingTips>();
    fields.Field("changingStr", &ChangeScene::changingStr)
        .Field("MapIcons", &ChangeScene::MapIcons)
        .Field("ChangingText", &ChangeScene::ChangingText)
        .Field("MapIconImg", &ChangeScene::MapIconImg)
        .Field("MapName", &ChangeScene::MapName);
    fields.Action("OnShowStart", &ChangeScene::OnShowStart)
        .Action("OnShowFinish", &ChangeScene::OnShowFinish);
}
MARROWFEN_COMPONENT(ChangeScene);

void ChangeScene::OnShowStart() {
    // Ids count from 1 and the list from 0, so campus 2 takes the entry at index 1.
    MapIconImg->SetSprite(MapIcons.at(static_cast<size_t>(ToInt(_nextId) - 1)));
    const MapConfig& campus = GameConfigManager::instance().MapConfig().at(_nextId);
    MapName->SetText(TextManager::GetString(campus.name));
}

void ChangeScene::OnShowFinish() {
    ChangingText->SetText(TextManager::GetString(changingStr));
    // The watch counts from SetNextMap, so a failure during the pop-up's opening is included.
    _watch = Start(RefuseWhenLoadingStalls(_loadingStart, [] { return Global::LoadProgress(1); }));
    Start(Change(_nextId));
    LoadTips();
}

Routine ChangeScene::Change(MapID next) {
    co_await Seconds(1);
    const std::shared_ptr<SceneLoad> load =
        Shared<Scenes>().Load(ToInt(next), LoadMode::Single, Activation::Held);
    WithdrawPurchases();
    StopCampus();
    // The load is held, so this waits only for the reading; activation comes with the release
    // below.
    while (load->Progress() < SceneLoad::kReadProgress) {
        co_await Seconds(kPollSeconds);
    }
    co_await Seconds(1);

    // Nothing of the old campus may take another step once the records are the new one's.
    co_await EndOfFrame();
    // Must precede the release, so that what starts in the new scene finds its own map's records.
    MakeCurrent(next);
    load->ReleaseActivation();
    while (!Global::IsLoadDone()) {
        Log::Debug("loading Global.IsLoadDone {}", Global::LoadProgress(0.5F));
        co_await Seconds(kPollSeconds);
    }
    // Progress stands still once loading is done, so a watch left running could take that for a
    // stall after some earlier failure.
    _watch.Stop();
    co_await Seconds(1);
    GetNode().Get<Popup>().Hide();
}

}  // namespace marrowfen
