/*
 * Lists the campuses and lets the player unlock one or travel to it. Each showing fills the rows
 * afresh from the config, and AccessTo reduces stars, money and the saved unlock mark to one
 * state, from which FillRow derives what the row shows. The transfer button serves both unlocking
 * and plain travel; Travel closes the pop-up, announces the change of scene and then records an
 * unlock if there is one.
 */
#include "ui/menus/map.h"

#include "core/events/event_manager.h"
#include "core/global.h"
#include "core/number_text.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/widgets/popup.h"
#include "progression/tasks/task_manager.h"

namespace marrowfen {
namespace {

// A campus that needs more stars than this is not offered.
constexpr int kMostStarsAsked = 99998;
// The campus in this row has no scene to travel to.
constexpr int kUnfinishedRow = 2;
constexpr const char* kTransfer = "bg/container_Btn/TransferBtn";

enum class Access { Locked, Unlockable, Open, Current };

// The checks run in order, and stars come first: too few of them lock even a campus marked as
// unlocked. Money counts only while the mark is 0. With stars enough and a cost of 500, holding
// 300 gives Locked and 800 gives Unlockable.
Access AccessTo(const MapConfig& campus) {
    GameDataManager& data = GameDataManager::instance();
    const int isUnLocked = data.GetMapData(campus.id).isUnLocked;
    if (data.GetTotalStar() < static_cast<float>(campus.needStar) ||
        (isUnLocked == 0 && data.GetMoney() < campus.unlockCost)) {
        return Access::Locked;
    }
    if (isUnLocked != 1) {
        return Access::Unlockable;
    }
    return campus.id == Global::curMapID() ? Access::Current : Access::Open;
}

void ShowStars(Node& group, float stars) {
    for (int i = 0; i < group.ChildCount(); ++i) {
        // Fractions are cut off: 2.7 stars light two nodes.
        group.Child(i).SetActive(i < static_cast<int>(stars));
    }
}

void DressTransferButton(RowView row, bool canTravel) {
    auto& button = row.Get<Button>(kTransfer);
    button.SetInteractable(canTravel);
    button.SetLabel(TextManager::GetString(canTravel ? "text_59" : "text_1423"));
    button.LabelText().SetColor(Color::FromHex(canTravel ? "#6F2508" : "#FFFFFF"));
    row.SetColor(kTransfer, canTravel ? "#F8C44E" : "#A7A7A7");
}

}  // namespace

void Map::Describe(Fields<Map>& fields) {
    fields.Field("items", &Map::_items);
    fields.Action("OnShow", &Map::OnShow).Action("OnCloseBtn", &Map::OnCloseBtn);
}
MARROWFEN_COMPONENT(Map);

void Map::OnShow() {
    _items.Show(GameConfigManager::instance().MapConfig(),
                [this](RowView row, const auto& entry) { FillRow(row, entry.second); });
}

void Map::OnCloseBtn() const {
    GetNode().Get<Popup>().Hide();
}

void Map::FillRow(RowView row, const MapConfig& campus) {
    row.SetSprite("bg/Icon", fmt::format("Image/MapIcon/{}", ToInt(campus.id)));
    row.SetText("top/name", campus.name);
    row.SetText("bg/detail/des", campus.des);

    const Access access = AccessTo(campus);
    const bool isOwned = access == Access::Open || access == Access::Current;
    // Only a locked campus can be withheld. One asking for 99999 stars is greyed and shows neither
    // its conditions nor a button, while one asking for 99998 still shows both.
    const bool isOffered = access != Access::Locked || campus.needStar <= kMostStarsAsked;
    if (!isOffered) {
        row.SetColor("bg", "#797D98");
        row.SetColor("top", "#A2A2B5");
    }

    row.SetShown("bg/star_group", isOwned);
    if (isOwned) {
        ShowStars(row.GetNode().At("bg/star_group"),
                  GameDataManager::instance().GetStarByMap(campus.id));
    }
    row.SetShown("bg/limit_group", isOffered && !isOwned);
    row.SetText("bg/limit_group/needStarNum", std::to_string(campus.needStar));
    row.SetText("bg/limit_group/needMoney", OneDecimal(campus.unlockCost));
    row.SetShown("bg/locationText", access == Access::Current);

    // The container hides both buttons for the current campus, so the lines below need only tell
    // locked from the rest.
    row.SetShown("bg/container_Btn", isOffered && access != Access::Current);
    row.SetShown("bg/container_Btn/UnLockBtn", access == Access::Locked);
    row.SetShown(kTransfer, access != Access::Locked);
    // The row is known by its position among its siblings, counted from 0, so reordering the
    // campuses moves this exception to another one.
    DressTransferButton(row, row.GetNode().SiblingIndex() != kUnfinishedRow);
    row.Get<Button>(kTransfer).onClick.Set(
        *this, [this, id = campus.id, isOwned] { Travel(id, !isOwned); });
}

void Map::Travel(MapID campus, bool unlocks) const {
    Log::Info("跳转");
    OnCloseBtn();
    EventManager::OnShowChangeScene().BroadCastEvent(campus);
    if (unlocks) {
        GameDataManager::instance().UnLockMap(campus);
        TaskManager::instance().UpdateUnLockMap();
    }
}

}  // namespace marrowfen
