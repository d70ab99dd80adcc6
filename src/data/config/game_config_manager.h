// The twenty tables under "Config/". They are loaded on first use and stay unchanged for the run,
// so a reference to a row may be kept. Every table is walked in file order; at() fails on a
// missing key.
//
//     GameConfigManager::instance().RoomConfig().at(RoomID::BedRoom).cost
#pragma once

#include <vector>

#include "core/events/card_payloads.h"
#include "core/singleton_base.h"
#include "data/config/campus_records.h"
#include "data/config/progress_records.h"
#include "engine/base/ordered_map.h"

namespace marrowfen {

struct ItemData;
struct RoomData;

using Timetable = OrderedMap<ScheduleType, ActivitySchedule>;
using TaskTable = OrderedMap<int, TaskConfig>;

struct ConfigTables {
    OrderedMap<int, ActionConfig> actions;
    OrderedMap<int, MeshNameConfig> meshes;
    OrderedMap<RoomID, RoomConfig> rooms;
    OrderedMap<ItemID, ItemConfig> items;
    OrderedMap<BuildingID, BuildingConfig> buildings;
    OrderedMap<MapID, Timetable> timetables;
    OrderedMap<RoleID, RoleConfig> roles;
    OrderedMap<MapID, MapConfig> maps;
    OrderedMap<MapID, TaskTable> tasks;
    OrderedMap<int, GuideConfig> guides;
    OrderedMap<int, TipsConfig> tips;
    OrderedMap<RoomID, EventConfig> events;
    OrderedMap<RoomType, RoomCondition> activities;
    OrderedMap<int, CardConfig> cards;
    OrderedMap<int, CardBoxConfig> cardBoxes;
    std::vector<SevenLoginConfig> logins;
    std::vector<GoodSpecialConfig> goodSpecials;
    std::vector<BadSpecialConfig> badSpecials;
    std::vector<DialogBubbleConfig> bubbles;
    std::vector<TextConfig> texts;
};

class GameConfigManager final : public SingletonBase<GameConfigManager> {
public:
    GameConfigManager();
    ~GameConfigManager() override;

    static bool& IsInit();

    const auto& ActionConfig() const { return _tables.actions; }
    const auto& MeshConfig() const { return _tables.meshes; }
    const auto& RoomConfig() const { return _tables.rooms; }
    const auto& ItemConfig() const { return _tables.items; }
    const auto& BuildingConfig() const { return _tables.buildings; }
    const auto& MapSchedule() const { return _tables.timetables; }
    const auto& RoleConfig() const { return _tables.roles; }
    const auto& MapConfig() const { return _tables.maps; }
    const auto& MapTaskConfig() const { return _tables.tasks; }
    const auto& GuideConfig() const { return _tables.guides; }
    const auto& TipsConfig() const { return _tables.tips; }
    const auto& EventConfig() const { return _tables.events; }
    const auto& StudentActivity() const { return _tables.activities; }
    const auto& CardConfigDic() const { return _tables.cards; }
    const auto& CardBoxConfigDic() const { return _tables.cardBoxes; }
    const auto& SevenDayLoginConfigs() const { return _tables.logins; }
    const auto& GoodSpecialConfig() const { return _tables.goodSpecials; }
    const auto& BadSpecialConfig() const { return _tables.badSpecials; }
    const auto& DialogBubbleConfig() const { return _tables.bubbles; }
    const auto& TextConfigs() const { return _tables.texts; }

    // The current campus's timetable and tasks.
    const Timetable& ActivitySchedule() const;
    const TaskTable& TaskConfig() const;

    RoomType GetRoomType(RoomID roomId) const;
    // The entry that governs the room, or an empty one. With no room, the building's first.
    marrowfen::ActivitySchedule GetScheduleByBuildingId(BuildingID buildingID,
                                                        RoomID roomId = {}) const;
    // The seconds of one use at level `returnLv`, with what the room's other items add. `itemData`
    // is one of the room's own records.
    float GetItemCheckTime(const ItemData& itemData, const RoomData& roomData, int returnLv) const;
    std::vector<marrowfen::RoleConfig> GetRoleConfigByBuildingID(BuildingID id) const;

private:
    void Init() override;

    ConfigTables _tables;
};

}  // namespace marrowfen
