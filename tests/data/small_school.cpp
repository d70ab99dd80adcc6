/*
 * Puts a small, fixed set of config tables and a first save into Resources as literal JSON. The
 * rows refer to each other by id, so a change to one table may need a matching change in others:
 * buildings name rooms, and the save names buildings, rooms, items and workers. The tables go in
 * when the fixture is built and again after a relaunch.
 */
#include "data/small_school.h"

#include "engine/content/resources.h"
#include "engine/storage/save_store.h"

namespace marrowfen {

void SmallSchoolTest::Provide(const std::string& table, std::string_view rows) {
    Resources::Provide("Config/" + table, Json::Parse(rows));
}

void SmallSchoolTest::Relaunch() {
    Restart();
    // Comes after Restart, so that the tables are there for the new start's first load.
    ProvideTables();
}

void SmallSchoolTest::RelaunchWith(std::string_view save) {
    // Written before the restart, so that the new start finds it. The text is not parsed here, so
    // a broken one can be stored too.
    Shared<SaveStore>().Write("SaveData", save);
    Relaunch();
}

void SmallSchoolTest::ProvideTables() {
    for (const char* empty :
         {"actionConfig", "meshConfig", "mapConfig", "guideConfig", "tipsConfig", "eventConfig",
          "studentActivities", "cardBoxConfig", "sevenLoginConfig", "goodSpecialConfig",
          "badSpecialConfig", "dialogBubbleConfig"}) {
        Provide(empty, "[]");
    }
    Provide("roomConfig", R"([{"id": 2, "type": 2}, {"id": 6, "type": 6, "future": 1}])");
    Provide("buildingConfig", R"([{"id": 2, "roomIds": [2, 2]}, {"id": 3, "roomIds": [6]}])");
    // valueIds and values pair up by position: item 1031 at level 3 has 30 for id 1 and 99 for id
    // -1.
    Provide("itemConfig", R"([
        {"id": 1001, "points": [{"RoleId": 1}, {"RoleId": 1}], "datachangearray": [
            {"level": 1, "price": 1}, {"level": 2, "price": 3, "valueIds": [3], "values": [9]},
            {"level": 3, "price": 7}]},
        {"id": 1053, "interactID": [1001], "datachangearray": [
            {"level": 1, "time": 8, "valueIds": [2], "values": [1]}]},
        {"id": 1031, "points": [{"RoleId": 1}], "datachangearray": [
            {"level": 1, "price": 2, "time": 6, "valueIds": [1], "values": [10]}, {"level": 2},
            {"level": 3, "price": 10, "time": 4, "valueIds": [1, -1], "values": [30, 99]}]},
        {"id": 1027, "points": [{"RoleId": 7}], "interactID": [1031], "datachangearray": [
            {"level": 1},
            {"level": 2, "price": 5, "time": 1.5, "valueIds": [1, 2], "values": [4, 2]},
            {"level": 3}]}])");
    // The save has both at work in building 3, where their hourCost comes to 20 + 50 = 70.
    Provide("roleConfig", R"([
        {"id": 7, "isNeedZhaoMu": true, "hourCost": 20, "targetBuildIds": [7, 3],
         "targetItemIds": [1027]},
        {"id": 9, "hourCost": 50, "targetBuildIds": [3]}])");
    Provide("schedule", R"([{"id": 1, "schedule": [{"id": 4, "impactRoomTypes": [6]}]}])");
    Provide("taskConfig", R"([{"id": 1, "tasks": [{"id": 1, "targetData": "1"}]}])");
    Provide("cardConfig", R"([{"id": 1, "chipFactor": 2, "attributeType": "1",
        "targetData": "5,6", "attributeBase": 0.5}])");
    Provide("textConfig", R"([{"id": 10, "cn": "时"}, {"id": 11, "cn": "分"},
        {"id": 12, "cn": "秒", "en": "s"}])");
    // Ids repeat within a list, as room 2 and item 1031 do, so only the position tells such
    // entries apart.
    Provide("initSaveConfig", R"({"diamond": 5, "money": 0, "guideStepId": 1, "maps": [
        {"id": 1, "money": 300, "isUnLocked": 1, "graduationNum": 0, "doubleIncomeTime": 0,
         "buildings": [
            {"id": 2, "isBuilt": 1, "rooms": [
                {"id": 2, "isBuilt": 1, "items": [{"id": 1001, "Lv": 2}, {"id": 1053, "Lv": 0}]},
                {"id": 2, "isBuilt": 0, "items": [{"id": 1001, "Lv": 1}]}]},
            {"id": 3, "isBuilt": 1, "workers": [7, 9], "rooms": [
                {"id": 6, "isBuilt": 1, "items": [
                    {"id": 1031, "Lv": 3}, {"id": 1027, "Lv": 2}, {"id": 1031, "Lv": 1}]}]}]},
        {"id": 2, "money": 200, "isUnLocked": 0, "graduationNum": 0, "doubleIncomeTime": 0,
         "buildings": [{"id": 2, "isBuilt": 0, "rooms": [
            {"id": 2, "isBuilt": 1, "items": [{"id": 1001, "Lv": 1}]}]}]}]})");
}

}  // namespace marrowfen
