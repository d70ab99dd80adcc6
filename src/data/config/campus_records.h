// The rows of the tables that describe a campus and its people. They are loaded once and never
// change. `name` and `des` fields are text keys.
#pragma once

#include <string>
#include <vector>

#include "core/constants/ids.h"
#include "core/constants/kinds.h"

namespace marrowfen {

template <class T>
class Fields;

struct MapConfig {
    static void Describe(Fields<MapConfig>& fields);

    MapID id{};
    std::string name;
    std::string des;
    int needStar = 0;
    float unlockCost = 0;
};

struct BuildingConfig {
    static void Describe(Fields<BuildingConfig>& fields);

    BuildingID id{};
    std::string name;
    std::string des1;
    std::string des2;
    float cost = 0;
    // In room-index order.
    std::vector<RoomID> roomIds;
    // The needs shown as its effects.
    std::vector<StudentPropertyName> properties;
};

struct RoomConfig {
    static void Describe(Fields<RoomConfig>& fields);

    RoomID id{};
    RoomType type{};
    std::string name;
    std::string des1;
    std::string des2;
    float cost = 0;
    std::vector<StudentPropertyName> properties;
    // In item-index order.
    std::vector<ItemID> itemIDs;
};

// A place where someone uses an item or works at it.
struct PointConfig {
    static void Describe(Fields<PointConfig>& fields);

    RoleID RoleId{};
    // Action ids: "," parts the item's levels, "|" the choices within one.
    std::string ActionName;
    // The prop held while acting, and the one held afterwards ("|" parts the levels).
    std::string WorkingObj;
    std::string AfterObj;
};

// One level of an item.
struct ItemDetailConfig {
    static void Describe(Fields<ItemDetailConfig>& fields);

    int level = 0;
    // The needs that a use restores, and by how much.
    std::vector<StudentPropertyName> valueIds;
    std::vector<float> values;
    // The price of reaching this level, the seconds of a use, and what the item earns.
    float cost = 0;
    float time = 0;
    float price = 0;
    std::vector<ItemID> interactID;
};

struct ItemConfig {
    // Alone in interactID: the item's time adds to the dormitory's cool-down.
    static constexpr ItemID kDormitoryCd{-1};

    static void Describe(Fields<ItemConfig>& fields);

    // The row of a level from 1 up; the last row for a level beyond the top.
    const ItemDetailConfig& Level(int lv) const;
    int TopLevel() const { return datachangearray.empty() ? 0 : datachangearray.back().level; }
    bool InteractsWith(ItemID other) const;

    ItemID id{};
    std::string name;
    std::string des;
    std::string icon;
    // The models' names are this and the level.
    std::string fileName;
    std::vector<PointConfig> points;
    // The items of the same room to whose use this one adds its time and values.
    std::vector<ItemID> interactID;
    std::vector<ItemDetailConfig> datachangearray;
};

// One entry of a timetable. Hours are written "8~12".
struct ActivitySchedule {
    static void Describe(Fields<ActivitySchedule>& fields);

    ScheduleType id{};
    std::string name;
    std::string des;
    std::vector<RoomType> impactRoomTypes;
    std::string openCLoseTime;
    std::vector<std::string> businessTime;
};

struct MapSchedule {
    static void Describe(Fields<MapSchedule>& fields);

    MapID id{};
    std::vector<ActivitySchedule> schedule;
};

struct RoleConfig {
    static void Describe(Fields<RoleConfig>& fields);

    RoleID id{};
    // Must be recruited (ZhaoMu) and paid.
    bool isNeedZhaoMu = false;
    std::string name;
    std::string des;
    // The price of hiring (GuYong), and the wage for a game hour.
    float guYongCost = 0;
    float hourCost = 0;
    std::vector<BuildingID> targetBuildIds;
    std::vector<ItemID> targetItemIds;
};

struct ActionConfig {
    static void Describe(Fields<ActionConfig>& fields);

    int id = 0;
    std::string aniName;
    bool aniLoop = false;
    std::string sound;
    // 0 once on starting, 1 looping while acting, 2 prepared only, 3 on leaving.
    int soundPos = 0;
    std::string effect;
    int effectPos = 0;
};

struct MeshNameConfig {
    static void Describe(Fields<MeshNameConfig>& fields);

    int id = 0;
    std::string markName;
    std::vector<std::string> names;
};

// One item of a room's plan.
struct ItemEventConfig {
    static void Describe(Fields<ItemEventConfig>& fields);

    ItemID targetItemId{};
    // Uses in one visit; -1 for any number.
    int useCount = 0;
    RoleEventItemGetType itemGetType{};
    // What follows: a step's key up to 1000, else an item's id.
    int successTarget = 0;
    int failedTarget = 0;
    RoleEventItemConditionType conditionType{};
    RoleEventItemHeadUIType headUIType{};
    RoleEventItemAddValueType addValueType{};
};

// The plan of a visit to one kind of room.
struct EventConfig {
    static void Describe(Fields<EventConfig>& fields);

    RoomID roomId{};
    RoleEventRoomGetType roomGetType{};
    bool isHaveIdle = false;
    // In order of preference.
    std::vector<ItemID> startTargetItemIds;
    std::vector<ItemEventConfig> events;
};

// One student activity.
struct RoomCondition {
    static void Describe(Fields<RoomCondition>& fields);

    RoomType roomType{};
    // The lowest comes first.
    int priority = 0;
    std::vector<StudentPropertyName> targetProperties;
    StudentActivityLimitType roomLimitType{};
};

struct DialogBubbleConfig {
    static void Describe(Fields<DialogBubbleConfig>& fields);

    DialogBubbleType id{};
    // Negative for the type's default set.
    RoomType roomType{};
    StudentPropertyName propId{};
    // The probability of showing.
    float probit = 0;
    std::vector<std::string> dialogStrings;
};

}  // namespace marrowfen
