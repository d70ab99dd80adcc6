/*
 * Fills one staff row and turns its two buttons into events. Init binds the row to a role and to
 * the pop-up, sets the texts that stay the same, and ends in UpdateUI, which reads the staff
 * summary and the money again. Each button broadcasts its event and then has the pop-up refresh,
 * which comes back to this row's UpdateUI. Both buttons and UpdateUI use what Init stores, so Init
 * has to come first.
 */
#include "ui/hiring/zhao_mu_item.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/content/fields.h"
#include "ui/hiring/zhao_mu_yuan_gong.h"

namespace marrowfen {
namespace {

constexpr int kAnyBuilding = -1;

// Gives null when no room holds the item. The pointer leads into the building's own rooms, so it
// holds only as long as that list is left alone.
const RoomData* FirstRoomWith(const BuildingData& building, ItemID item) {
    const auto room = std::ranges::find_if(building.rooms, [item](const RoomData& candidate) {
        return std::ranges::count(candidate.items, item, &ItemData::id) > 0;
    });
    return room == building.rooms.end() ? nullptr : &*room;
}

}  // namespace

void ZhaoMuItem::Describe(Fields<ZhaoMuItem>& fields) {
    using Row = ZhaoMuItem;
    fields.Field("zongJiStr", &Row::zongJiStr).Field("zongJiText", &Row::zongJiText);
    fields.Field("Icon", &Row::Icon).Field("Name", &Row::Name).Field("Des", &Row::Des);
    fields.Field("GuYongBtn", &Row::GuYongBtn).Field("JieGuBtn", &Row::JieGuBtn);
    fields.Field("sumCountText", &Row::sumCountText).Field("oneCostText", &Row::oneCostText);
    fields.Field("sumCostText", &Row::sumCostText);
    fields.Action("GuYong", &Row::GuYong).Action("JieGu", &Row::JieGu);
}
MARROWFEN_COMPONENT(ZhaoMuItem);

// Keeps the addresses of the config and the pop-up, so both must outlast the row.
void ZhaoMuItem::Init(const RoleConfig& config, ZhaoMuYuanGong& parent) {
    Config = &config;
    ParentPop = &parent;
    Icon->LoadSprite(fmt::format("Image/RoleIcon/{}", ToInt(config.id)));
    Icon->SetNativeSize();
    Name->SetText(TextManager::GetString(config.name));
    Des->SetText(TextManager::GetString(config.des));
    zongJiText->SetText(TextManager::GetString(zongJiStr));
    GuYongBtn->SetLabel(OneDecimal(config.guYongCost));
    JieGuBtn->SetLabel(TextManager::GetString("text_31"));
    oneCostText->SetText(Expense(config.hourCost));
    UpdateUI();
}

void ZhaoMuItem::UpdateUI() {
    GameDataManager& data = GameDataManager::instance();
    const WorkerSummary staff = data.GetBuildingAboutWorkers(*Config);
    // Stored ahead of the early return below, because the pop-up adds these fields up from hidden
    // rows too.
    CurWorker = staff.curWorker;
    SumWorker = staff.sumWorker;
    SumCost = staff.sumCost;

    const std::vector<BuildingData*>& buildings = data.GetBuildingsData(Config->targetBuildIds);
    GetNode().SetActive(!buildings.empty());
    if (buildings.empty()) {
        return;
    }

    // The work room's name is looked up only while nothing is built, so a role without such a room
    // can fail only in that case.
    const bool isBuilt = staff.builtBuildingCount > 0;
    const std::string word = isBuilt ? TextManager::GetString("text_13")
                                     : fmt::format(fmt::runtime(TextManager::GetString("text_54")),
                                                   NameOfWorkRoom(buildings));
    GuYongBtn->GetNode().At("Content/WordText").Get<Text>().SetText(word);
    GuYongBtn->LabelText().GetNode().Parent()->SetActive(isBuilt);
    // Needs both the price and a free place: with a price of 50, money of 50 and 2 of 3 places
    // taken it is on, and with 3 of 3 it is off.
    GuYongBtn->SetInteractable(data.GetMoney() >= Config->guYongCost && CurWorker < SumWorker);
    JieGuBtn->GetNode().SetActive(isBuilt);
    JieGuBtn->SetInteractable(CurWorker != 0);

    sumCountText->SetText(fmt::format("{}/{}", CurWorker, SumWorker));
    sumCountText->GetNode().Parent()->SetActive(SumWorker != 0);
    sumCostText->SetText(Expense(SumCost));
}

// The last match wins, as each later one replaces it: if the first building has a room for one
// item and the second building a room for another, the second building's room gives the name.
std::string ZhaoMuItem::NameOfWorkRoom(const std::vector<BuildingData*>& buildings) const {
    const RoomData* workRoom = nullptr;
    for (const BuildingData* building : buildings) {
        for (const ItemID item : Config->targetItemIds) {
            const RoomData* room = FirstRoomWith(*building, item);
            workRoom = room ? room : workRoom;
        }
    }
    if (!workRoom) {
        Fail("no room holds an item for {} to work at", EnumName(Config->id));
    }
    return TextManager::GetString(GameConfigManager::instance().RoomConfig().at(workRoom->id).name);
}

void ZhaoMuItem::GuYong() {
    // The refresh goes through the pop-up and not just this row, since its totals change as well.
    EventManager::OnGuYong().BroadCastEvent(Config->id, kAnyBuilding);
    ParentPop->UpdateUI();
}

void ZhaoMuItem::JieGu() {
    // Dismissing passes on the role's target buildings, where hiring passes the role's id.
    EventManager::OnJieGu().BroadCastEvent(Config->targetBuildIds, kAnyBuilding);
    ParentPop->UpdateUI();
}

}  // namespace marrowfen
