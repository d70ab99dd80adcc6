/*
 * Follows a save through its life: written as text, read back, merged by position into the game's
 * own layout, repaired and stored. Loading must leave the player with as much as can be kept. A
 * text that cannot be used is put aside under a numbered key and the previous save takes over, or
 * the initial one if that fails too. A repair that takes something away keeps the old text and
 * sets the untold loss flag; one that only adds or tidies does not. Most tests relaunch with a
 * text of their own and compare memory with the store.
 */
#include <gmock/gmock.h>

#include <climits>

#include "data/owed_rewards.h"
#include "data/save/save_json.h"
#include "data/small_school.h"
#include "engine/storage/database.h"
#include "engine/storage/save_store.h"

namespace marrowfen {
namespace {

using SaveTest = SmallSchoolTest;

// Reads the store and not the game's memory. A missing key looks the same as an empty text.
std::string Stored(const std::string& key = "SaveData") {
    return Shared<SaveStore>().Read(key).value_or("");
}

TEST_F(SaveTest, TheTextHasItsKeysInOrderAndReadsBack) {
    const std::string text =
        R"({"diamond":3,"money":25000000000.0,"offLineTime":"-5","offLineHour":-100,)"
        R"("guideStepId":99,"maps":[{"offLineSecond":9000000000,"id":1,"money":0.0,)"
        R"("isUnLocked":1,"graduationNum":4,"buildings":[{"id":2,"isBuilt":1,"rooms":[{"id":2,)"
        R"("isBuilt":0,"items":[{"id":1001,"Lv":2}]}],"workers":[7]}],)"
        R"("tasks":[{"id":8,"value":1}],"taskCompletedIds":[6],"doubleIncomeTime":30,)"
        R"("doubleIncomeAdTimes":2,"doubleIncomeDate":"2026/3/2","offLineTime":"",)"
        R"("offLineHour":9,"students":[{"registerUid":4027584529,"property":[0.1,140.0],)"
        R"("sex":1}],"rubbishPointsDic":{"Dormitory0":[{"pointId":"0_3","rubbishType":2}]}}],)"
        R"("CardSaveDic":{"9":{"curChip":1,"curLv":2},"3":{"curChip":0,"curLv":1}},)"
        R"("CardBoxSaveDic":{"4":{"curAdCount":1,"curTimer":2,"curTimerIndex":3}},)"
        R"("lastOpenCardDate":"a","lastLoginDate":"b","loginDays":5,)"
        R"("AdDataDic":{"2":{"lastOpenDate":"c","playAdCount":6,"refuseAdCount":7}}})";
    const SaveData save = SaveFromJson(Json::Parse(text));
    // This uid is above the largest int, so it has to stay unsigned all the way.
    EXPECT_EQ(save.maps[0].students[0].registerUid, 4027584529U);
    // A float cannot hold 25000000000 exactly, so this sum is compared as a value. The text is
    // then compared with 1e7, which a float does hold.
    EXPECT_EQ(Json::Parse(ToJson(save).Dump())["money"].AsFloat(), 2.5e10F);
    SaveData exact = save;
    exact.money = 1e7F;
    // All after the money must match to the letter, so the order counts as well: card 9 stays
    // before card 3.
    EXPECT_EQ(ToJson(exact).Dump(),
              R"({"diamond":3,"money":10000000.0)" + text.substr(text.find(R"(,"offLineTime)")));
}

TEST_F(SaveTest, ANewPlayerGetsThePooledStartMoneyOnce) {
    EXPECT_EQ(Data().GetMoney(), 500);
    EXPECT_EQ(Data().GetData().CardBoxSaveDic.size(), 4U);
    const std::string first = Stored();
    EXPECT_EQ(first, Data().SaveText());
    // Adding money does not store it, so the relaunch goes back to the first text. That text must
    // not get the start money a second time.
    Data().AddMoney(1);
    Relaunch();
    EXPECT_EQ(Data().SaveText(), first);
}

TEST_F(SaveTest, StartMoneyIsAddedToThePlayersOwn) {
    RelaunchWith(R"({"money": 9000, "maps": [{"id": 1, "money": 0}]})");
    // Campus 1 says 0 itself; the second is missing and brings its start money of 200 to the 9000.
    EXPECT_EQ(Data().GetMoney(), 9200);
    RelaunchWith(R"({"maps": [{"money": 30}, {"money": 20}]})");
    EXPECT_EQ(Data().GetMoney(), 50);
    // Once pooled, a campus's own sum is stored as 0, or the next load would add it again.
    EXPECT_EQ(Json::Parse(Stored())["maps"][1]["money"], Json(0));
}

TEST_F(SaveTest, AnOlderSaveIsMergedByPositionAndMigrated) {
    RelaunchWith(R"({"offLineTime": "Abandoned", "offLineHour": 7, "lastLoginDate": null, "maps": [
        {"offLineTime": "-42", "buildings": [
            {"id": 2, "isBuilt": 0, "rooms": [{"isBuilt": 1, "items": [{"id": 4444, "Lv": 3}]}]},
            {"id": 3, "isBuilt": 1}, {"id": 5}]}]})");
    const std::vector<BuildingData>& buildings = Data().GetMapData().buildings;
    // The third entry has no place in the layout and is dropped; the two others are matched by
    // position.
    ASSERT_EQ(buildings.size(), 2U);
    // Stored as not built, but it has a built room, and so counts as built.
    EXPECT_TRUE(buildings[0].IsBuilt());
    EXPECT_EQ(buildings[0].rooms.size(), 2U);
    // The layout decides the id, and 4444 is ignored; the player's level of 3 stays.
    EXPECT_EQ(buildings[0].rooms[0].items[0].id, ItemID::Chuang);
    EXPECT_EQ(buildings[0].rooms[0].items[0].Lv, 3);
    EXPECT_EQ(Data().GetDiamond(), 5);
    EXPECT_EQ(Data().GetOfflineTime(), "-42");
    // The old save kept the hour for the whole game; it moves to the campus, and the top level is
    // stored as -100.
    EXPECT_EQ(Data().GetOfflineHour(MapID::QingBei), 7);
    Data().SetOfflineHour(MapID::QingBei, 8);
    EXPECT_EQ(Data().GetOfflineHour(MapID::QingBei), 8);
    EXPECT_EQ(Json::Parse(Stored())["offLineHour"], Json(-100));

    // Without campuses the text is not used at all, not even its 77 diamonds.
    RelaunchWith(R"({"diamond": 77, "maps": []})");
    EXPECT_EQ(Data().GetDiamond(), 5);
}

TEST_F(SaveTest, ADamagedSaveIsKeptAsideAndThePreviousOneGoesOn) {
    Data().AddDiamond(10);
    Data().SaveGame();
    // The second save makes the previous copy hold 15 diamonds as well; after one save it would
    // still have 5.
    Data().SaveGame();
    // Some of these are broken JSON; others parse but hold a wrong type, a number out of range, or
    // ids that are doubled, unknown or out of place.
    const std::vector<std::string> damaged{
        Stored().substr(0, 200),
        "",
        "null",
        std::string(100'000, '['),
        R"({"money": "lots", "maps": [{}]})",
        R"({"money": 1e300, "maps": [{}]})",
        R"({"maps": [{"id": 1}, {"id": 1}]})",
        R"({"maps": [{"buildings": [{"id": 77}]}]})",
        R"({"maps": [{"buildings": [{"id": 3}]}]})",
        R"({"maps": [{"id": 2}, {"id": 1}]})",
        R"({"maps": [7]})",
        R"({"maps": [{}], "CardSaveDic": {"x": {}}})",
        // Readable, but nothing the repair could go on from.
        "{}",
        "[]",
        R"({"diamond": 77, "maps": []})",
    };
    for (const std::string& text : damaged) {
        RelaunchWith(text);
        EXPECT_EQ(Data().GetDiamond(), 15) << text.substr(0, 60);
        EXPECT_EQ(Stored(), Data().SaveText());
        // The damaged text must not replace the good copy, which the next round needs again.
        EXPECT_EQ(Json::Parse(Stored("SaveData.previous"))["diamond"], Json(15));
        EXPECT_TRUE(Shared<Database>().HasUntoldLoss());
        // Cleared so that each round has to set it anew.
        Shared<Database>().SetUntoldLoss(false);
    }
    // The copies are numbered from 1, and no later one overwrites an earlier one.
    for (size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(Stored(fmt::format("SaveData.damaged.{}", i + 1)), damaged[i]);
    }
    EXPECT_EQ(Logged("from the previous good save"), std::ssize(damaged));

    // With both texts unreadable only the initial save is left, so the 15 diamonds fall back to 5.
    Shared<SaveStore>().Write("SaveData.previous", "{");
    RelaunchWith("}");
    EXPECT_EQ(Data().GetDiamond(), 5);
    EXPECT_EQ(Logged("from the initial save"), 1);
    EXPECT_TRUE(Shared<Database>().HasUntoldLoss());
}

TEST_F(SaveTest, EntriesThatPointAtNothingAreDroppedAndTheRestIsKept) {
    SaveData& save = Data().GetData();
    // The 77 shows later that this very save was repaired, and not replaced by another one.
    save.diamond = 77;
    // Card 40 is unknown and goes. Only one box is written here, and the others are filled in
    // again.
    save.CardSaveDic = {{40, {}}, {1, {1, 2}}};
    save.CardBoxSaveDic = {{2, {.curAdCount = 1}}};
    MapData& map = save.maps[0];
    map.tasks = {{90, 0}, {1, 4}};
    map.rubbishPointsDic["Dormitory0"] = {{"0_0", 9}, {"0_1", 10}};
    map.buildings[1].workers.push_back(RoleID{55});
    // Above the top level of this item, and brought down to 3.
    map.buildings[1].rooms[0].items[0].Lv = 40;
    const Uid inUnbuiltRoom =
        Global::GetPointUid(Global::GetItemUid(Global::GetRoomUid(kBedroom, 1), 0), 0);
    // Only the second student stays. The others have no real place, a bed already taken, a point
    // that the bed lacks, or a room that is not built.
    map.students = {{7}, {kBedPlace, {12}}, {kBedPlace}, {kBedPlace + 2}, {inUnbuiltRoom}};
    RelaunchWith(Data().SaveText());

    EXPECT_EQ(Data().GetDiamond(), 77);
    EXPECT_THAT(Data().GetData().CardSaveDic, testing::ElementsAre(testing::Key(1)));
    EXPECT_EQ(Data().GetData().CardBoxSaveDic.size(), 4U);
    EXPECT_EQ(Data().GetData().CardBoxSaveDic.at(2).curAdCount, 1);
    const MapData& mended = Data().GetMapData();
    EXPECT_THAT(mended.tasks, testing::ElementsAre(testing::Field(&TaskData::value, 4)));
    EXPECT_EQ(mended.rubbishPointsDic.at("Dormitory0").size(), 1U);
    EXPECT_EQ(mended.buildings[1].workers.size(), 2U);
    EXPECT_EQ(mended.buildings[1].rooms[0].items[0].Lv, 3);
    ASSERT_EQ(mended.students.size(), 1U);
    // The stored 12 shows that the first holder of the bed was kept; the needs missing from the
    // short list get their starting values.
    EXPECT_THAT(mended.students[0].property, testing::ElementsAre(12, 140, 140, 140, 0));
}

TEST_F(SaveTest, ARepairThatTakesWhatThePlayerHadFirstKeepsTheText) {
    // An update that only adds, an older save's forms, and a save of the game's own keep nothing.
    Data().UpdateStudentData(kBedPlace, {1, 2, 3, 4, 5}, 1);
    Data().GetMapData().tasks = {{1, 3}};
    const std::vector<std::string> whole{
        R"({"maps": [{"id": 1, "buildings": [{"rooms": [{"items": [{"id": 1001}]}]}]}]})",
        R"({"offLineTime": "Abandoned", "lastLoginDate": "2026/12/31", "maps": [
            {"offLineTime": "-8584862347085157018", "doubleIncomeDate": "1970/1/1"}]})",
        Data().SaveText()};
    for (const std::string& text : whole) {
        RelaunchWith(text);
        EXPECT_EQ(Data().GetDiamond(), 5);
        EXPECT_FALSE(Shared<Database>().HasUntoldLoss()) << text;
    }
    EXPECT_EQ(Stored("SaveData.damaged.1"), "");
    EXPECT_EQ(Logged("was damaged"), 0);

    const Uid inUnbuiltRoom =
        Global::GetPointUid(Global::GetItemUid(Global::GetRoomUid(kBedroom, 1), 0), 0);
    // Each text pairs with the words the log must use for what was lost, count included.
    const std::vector<std::pair<std::string, std::string_view>> lossy{
        {fmt::format(R"({{"maps": [{{"buildings": [], "students": [{{"registerUid": {}}}]}}]}})",
                     inUnbuiltRoom),
         "students without a bed: 1"},
        {R"({"maps": [{"tasks": [{"id": 1, "value": 2}, {"id": 90, "value": 1}]}]})",
         "unknown tasks: 1"},
        {R"({"maps": [{"buildings": [{}, {"workers": [7, 55, 56]}]}]})",
         "workers without a role: 2"},
        {R"({"maps": [{}], "CardSaveDic": {"1": {"curChip": 1}, "40": {"curChip": 3}}})",
         "unknown cards: 1"},
        {R"({"maps": [{}, {}, {"id": 3}]})", "campuses that this version does not have: 1"},
        {R"({"maps": [{"buildings": [{"rooms": [{"items": [{}, {}, {"id": 1001}]}]}]}]})",
         "items that this version does not have: 1"},
        {R"({"maps": [{"buildings": [{"rooms": [{"items": [{"Lv": 9}]}]}]}]})",
         "item levels above the top: 1"},
        {R"({"diamond": 2000000000, "maps": [{}]})", "counts above what play reaches: 1"}};
    // The texts above kept no copy, so the numbering starts at 1 here.
    for (size_t i = 0; i < lossy.size(); ++i) {
        const auto& [text, lost] = lossy[i];
        RelaunchWith(text);
        const std::string key = fmt::format("SaveData.damaged.{}", i + 1);
        // The layout still has its two campuses, whatever was missing or too much in the text.
        EXPECT_EQ(Data().GetData().maps.size(), 2U);
        EXPECT_EQ(Stored(key), text);
        EXPECT_EQ(
            Logged(fmt::format("SaveData lost {} in its repair; it is kept as {}", lost, key)), 1)
            << text;
        EXPECT_TRUE(Shared<Database>().HasUntoldLoss()) << text;
        Shared<Database>().SetUntoldLoss(false);
    }
    EXPECT_EQ(Logged("in its repair"), std::ssize(lossy));
}

TEST_F(SaveTest, ATextOfAnotherFormThanTheGameWritesIsReplacedWhenRead) {
    // Puts the marker into four dates and the moment into two times, so each round damages six
    // texts.
    const auto withTexts = [](std::string_view marker, std::string_view moment) {
        return fmt::format(R"({{"offLineTime": "{1}", "lastOpenCardDate": "{0}",
            "lastLoginDate": "{0}", "AdDataDic": {{"2": {{"lastOpenDate": "{0}"}}}},
            "maps": [{{"doubleIncomeDate": "{0}", "offLineTime": "{1}"}}]}})",
                           marker, moment);
    };
    const std::string swollen(1'000'000, '7');
    // Nearly right forms: leading zeros, hexadecimal, a part too many or too few, a stray space, a
    // sign. Even Abandoned is accepted only without anything after it.
    const std::vector<std::pair<std::string, std::string>> damaged{
        {swollen, swollen},
        {"2026/03/02", "0x10"},
        {"2026/3/2/1", "-0"},
        {"3/2", " 5"},
        {"2026/3/2 ", "99999999999999999999"},
        {"2026/+3/2", "Abandoned1"}};
    for (const auto& [marker, moment] : damaged) {
        RelaunchWith(withTexts(marker, moment));
        const SaveData& save = Data().GetData();
        for (const std::string* text :
             {&save.lastOpenCardDate, &save.lastLoginDate, &save.AdDataDic.at(2).lastOpenDate,
              &save.maps[0].doubleIncomeDate}) {
            // A bad date becomes an old but valid one, and a bad moment becomes empty.
            EXPECT_EQ(*text, "1970/1/1") << marker.substr(0, 20);
        }
        EXPECT_EQ(save.offLineTime, "") << moment.substr(0, 20);
        EXPECT_EQ(save.maps[0].offLineTime, "") << moment.substr(0, 20);
        Data().SaveGame();
        // The text of a million digits must not find its way back into the store.
        EXPECT_LT(Stored().size(), 2000U);
    }
    EXPECT_EQ(Logged("was damaged"), std::ssize(damaged) * 6);

    RelaunchWith(R"({"maps": [{"rubbishPointsDic": {
        "Dormitory0": [{"pointId": "0_3", "rubbishType": 1}, {"pointId": "0_3x", "rubbishType": 1}],
        "Canteen0": [], "Nowhere7": [{"pointId": "0_1", "rubbishType": 1}]}}]})");
    const auto& rubbish = Data().GetMapData().rubbishPointsDic;
    // An empty list for a real building stays, while a name that fits no building goes. In
    // Dormitory0 only the point with a stray letter is dropped.
    EXPECT_THAT(rubbish,
                testing::ElementsAre(testing::Key("Dormitory0"), testing::Key("Canteen0")));
    EXPECT_THAT(rubbish.at("Dormitory0"),
                testing::ElementsAre(testing::Field(&RubbishData::pointId, "0_3")));
    // Replacing such texts does not count as a loss, so no copy is kept.
    EXPECT_EQ(Stored("SaveData.damaged.1"), "");
}

TEST_F(SaveTest, CountsAreBroughtWithinWhatTheGameCanCountOnFrom) {
    // Each count is at a limit where going on would break it: one more login would overflow the
    // int, and twice 3e38 is more than a float can hold.
    RelaunchWith(R"({"diamond": -7, "money": 3e38, "loginDays": 2147483647,
        "CardSaveDic": {"1": {"curLv": 2147483647}},
        "maps": [{"money": 3e38, "graduationNum": 2147483647, "offLineHour": -99}]})");
    EXPECT_EQ(Data().GetDiamond(), 0);
    EXPECT_LT(Data().GetMoney(), 1e38F);
    EXPECT_LT(Data().GetData().loginDays, INT_MAX / 2);
    EXPECT_LT(Data().GetData().CardSaveDic.at(1).curLv, INT_MAX / 1000);
    EXPECT_LT(Data().GetMapData().graduationNum, INT_MAX / 2);
    EXPECT_EQ(Data().GetMapData().offLineHour, -1);
}

TEST_F(SaveTest, FaultyTablesNeverCostTheSave) {
    Data().AddDiamond(10);
    Data().SaveGame();
    const std::string saved = Stored();
    Relaunch();
    // Must come after the relaunch and before the first Data(), which reads the tables. The
    // doubled id makes that load fail.
    Provide("roomConfig", R"([{"id": 2}, {"id": 2}])");
    EXPECT_THROW(Data(), Failure);
    EXPECT_FALSE(GameDataManager::IsInit());
    // Data() throws again before SaveGame is reached, so a half loaded state cannot overwrite the
    // store.
    EXPECT_THROW(Data().SaveGame(), Failure);
    EXPECT_EQ(Stored(), saved);
}

TEST_F(SaveTest, ClearStartsAgainWithoutInvalidatingRecords) {
    // Held across Clear, which must therefore reset the records in place; a rebuilt list would
    // leave this reference dangling.
    const ItemData& bed = Data().GetItemData(kBedPlace);
    Data().UpdateStudentData(kBedPlace, {1, 2, 3, 4, 5}, 1);
    const Payment late = OweMoney(40);
    Data().SettleAndSave();
    const Payment forgotten = OweMoney(70);
    Data().Clear();
    // A payment owed before Clear must not reach the new game, or the money would be 570.
    forgotten();
    EXPECT_EQ(bed.Lv, 2);
    EXPECT_EQ(Data().GetMoney(), 500);
    EXPECT_TRUE(Data().GetMapData().students.empty());
    EXPECT_EQ(Stored(), Data().SaveText());
}

TEST_F(SaveTest, WhatIsOwedIsPaidOnceOnArrivalOrBeforeLeaving) {
    const Payment arrived = OweMoney(10);
    const Payment flying = OweDiamond(3);
    arrived();
    // The second call pays nothing: the money ends at 510, not 520.
    arrived();
    EXPECT_EQ(Data().GetDiamond(), 5);
    // Pays the 3 diamonds that have not arrived yet, so the later call of flying adds nothing.
    Data().SettleAndSave();
    flying();
    EXPECT_EQ(Data().GetDiamond(), 8);
    Relaunch();
    EXPECT_EQ(Data().GetMoney(), 510);
    EXPECT_EQ(Data().GetDiamond(), 8);
}

}  // namespace
}  // namespace marrowfen
