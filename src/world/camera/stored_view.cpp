/*
 * Keeps the main camera's position and zoom as three float preferences per map. Loading and
 * storing build the same keys, so each map gets back the view last stored for it.
 */
#include "world/camera/stored_view.h"

#include "core/global.h"
#include "engine/base/enum_names.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/storage/preferences.h"

namespace marrowfen {
namespace {

constexpr std::string_view kX = "CameraX-";
constexpr std::string_view kZ = "CameraZ-";
constexpr std::string_view kZoom = "CameraZoom-";

std::string Key(std::string_view prefix) {
    // The map is read at each call, so a view has to be stored before the current map changes, or
    // it lands under the next map's keys.
    return fmt::format("{}{}", prefix, EnumName(Global::curMapID()));
}

}  // namespace

StoredView StoredView::Load(const StoredView& fallback) {
    auto& preferences = Shared<Preferences>();
    // Each value falls back on its own when its key is absent.
    return {preferences.GetFloat(Key(kX), fallback.x), preferences.GetFloat(Key(kZ), fallback.z),
            preferences.GetFloat(Key(kZoom), fallback.zoom)};
}

void StoredView::StoreMainCamera() {
    if (const Camera* camera = Camera::Main()) {
        auto& preferences = Shared<Preferences>();
        preferences.SetFloat(Key(kX), camera->GetNode().Position().x);
        preferences.SetFloat(Key(kZ), camera->GetNode().Position().z);
        preferences.SetFloat(Key(kZoom), camera->OrthographicSize());
    }
}

}  // namespace marrowfen
