/*
 * Prepares saves as JSON and steers the live camera, taps and popups of a running game. Both save
 * functions overwrite keys on the bundled initial save, the fuller one starting from the plainer
 * one's result. A tap takes its pixel from Observe and may move the view first, so the driver has
 * to run the game for a while in between.
 */
#include "drive/staging.h"

#include <algorithm>

#include "data/config/game_config_manager.h"
#include "drive/driver.h"
#include "drive/observe.h"
#include "engine/base/enum_names.h"
#include "engine/content/resources.h"
#include "engine/input/drag_camera.h"
#include "engine/input/pinch_zoom.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "ui/pop_up_manager.h"

namespace marrowfen::Staging {
namespace {

// Past the last sequence, so that no occasion starts one either.
constexpr int kTutorialFinished = 304;
constexpr const char* kFirstLoginOffered = "2026/3/2";
constexpr double kSpareMoney = 1'000'000;
constexpr int kSpareDiamonds = 1000;
constexpr double kSettleSeconds = 0.5;

// The reference points into `record`, so edits through it change the save itself. The key must be
// present, since the result of Find is followed unchecked.
Json::Array& ListOf(Json& record, std::string_view key) {
    return record.Find(key)->AsArray();
}

// One member of staff for each of the item's work places.
void Staff(const ItemConfig& item, Json::Array& workers) {
    // Each role is added once per point that names it: points for roles 5, 5 and 7 add 5 twice and
    // 7 once, provided both roles have isNeedZhaoMu and list this item.
    for (const auto& [id, role] : GameConfigManager::instance().RoleConfig()) {
        if (role.isNeedZhaoMu && std::ranges::count(role.targetItemIds, item.id) > 0) {
            workers.insert(workers.end(), std::ranges::count(item.points, id, &PointConfig::RoleId),
                           ToInt(id));
        }
    }
}

void BuildFully(Json& building) {
    Json::Array workers;
    for (Json& room : ListOf(building, "rooms")) {
        room.Set("isBuilt", 1);
        for (Json& item : ListOf(room, "items")) {
            const auto id = static_cast<ItemID>(item["id"].AsInt());
            const ItemConfig& row = GameConfigManager::instance().ItemConfig().at(id);
            item.Set("Lv", row.TopLevel());
            Staff(row, workers);
        }
    }
    // Staff of all the rooms end up in one list on the building.
    building.Set("isBuilt", 1).Set("workers", workers);
}

// Content is read through a runtime, and the game's own may not have been made yet.
std::unique_ptr<Runtime> RuntimeIfNone() {
    // The caller must hold the result for as long as it reads content; null means that a runtime
    // already stands.
    return Runtime::Exists() ? nullptr : std::make_unique<Runtime>(RuntimeOptions());
}

}  // namespace

Json SaveWithoutTutorial() {
    const auto runtime = RuntimeIfNone();
    return Resources::Read("Config/initSaveConfig")
        .Set("guideStepId", kTutorialFinished)
        .Set("lastLoginDate", kFirstLoginOffered);
}

Json FullyBuiltSave() {
    // Held to the end, because the config tables are read after SaveWithoutTutorial has returned.
    // That call finds this runtime and makes none.
    const auto runtime = RuntimeIfNone();
    Json save = SaveWithoutTutorial();
    save.Set("money", kSpareMoney);
    save.Set("diamond", kSpareDiamonds);
    for (Json& map : ListOf(save, "maps")) {
        map.Set("isUnLocked", 1);
        for (Json& building : ListOf(map, "buildings")) {
            BuildFully(building);
        }
    }
    return save;
}

void Look(Vec3 point, float zoom) {
    const Ref<Camera> camera = Camera::Main();
    Node& node = camera->GetNode();
    node.Get<DragCamera>().Stop();
    // Set in both places, so that the pinch control and the camera agree on the size.
    node.Get<PinchZoom>().Zoom = zoom;
    camera->SetOrthographicSize(zoom);
    // Moves by the ground offset from the middle of the view: looking at (10, 0, 5), a point at
    // (14, 0, 2) shifts the camera by (4, 0, -3).
    node.SetPosition(node.Position() + Flattened(point - camera->GroundPoint(Vec2(0.5F))));
}

bool TapInWorld(Driver& driver, std::string_view path) {
    std::optional<Observe::Target> target = Observe::FindTarget(path);
    if (target && !target->reachable) {
        Look(target->position, Camera::Main()->OrthographicSize());
        // The view may have to glide back inside the campus.
        driver.Run(kSettleSeconds);
        // The camera has moved, so the earlier pixel is stale.
        target = Observe::FindTarget(path);
    }
    if (!target || !target->reachable) {
        return false;
    }
    driver.Tap(target->at);
    return true;
}

void ShowPopup(std::string_view name) {
    PopUpManager::showUI(PopUpManager::GetInstance().GETPopUI(std::string(name)));
}

}  // namespace marrowfen::Staging
