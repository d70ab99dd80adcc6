/*
 * Makes a save that was read from JSON fit for play, with the initial save as the model.
 * CheckProperty comes first: it fills gaps and brings the campus, building, room and item lists to
 * the model's length. RequirePlayable then fails if ids are unknown or out of place, and
 * MendEntries bounds numbers, drops entries that point at nothing and replaces malformed texts.
 * The order matters, because the later steps index and look up what the earlier ones have settled.
 * What the player loses on the way is tallied in Losses.
 */
#include "data/save/save_repair.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/constants/config.h"
#include "core/time_util.h"
#include "data/config/game_config_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/text_util.h"

namespace marrowfen {
namespace {

constexpr int kMissing = -1;
// Far above what play reaches, and far enough below overflow for the game to count on from there.
constexpr int kHighestCount = 1'000'000'000;
constexpr int kHighestCardLevel = 100'000;
// A float ends near 3.4e38, so a sum held to this can still grow some 300 million times over
// before it becomes infinite.
constexpr float kMostMoney = 1e30F;
constexpr int kLastHour = 23;
// Far above any text the game writes, so that a swollen one cannot swell every save after it.
constexpr size_t kLongestText = 64;
// What a damaged day marker becomes: a day long past, as the game writes before the server answers.
const std::string kLongPast = TimeUtil::DayMarker(LocalTime());

template <class T>
void TakeIf(T& saved, int marker, const T& initial) {
    // Just the marker itself is replaced. A diamond count of -1 takes the initial value, while -5
    // passes through here and is raised to 0 by Bound later.
    if (saved == static_cast<T>(marker)) {
        saved = initial;
    }
}

// These have to stand ahead of the templates. Argument-dependent lookup does not search this
// unnamed namespace, so MergeShared would otherwise see no overload but the one for ids.
void Merge(ItemData& saved, const ItemData& initial, Losses& losses);
void Merge(RoomData& saved, const RoomData& initial, Losses& losses);
void Merge(BuildingData& saved, const BuildingData& initial, Losses& losses);
void Merge(TaskData& saved, const TaskData& initial, Losses& losses);
void Merge(MapData& saved, const MapData& initial, Losses& losses);

// An entry of a list of ids.
template <class Id>
void Merge(Id& saved, const Id& initial, Losses& /*losses*/) {
    // In these lists 0 marks an unset entry: saved workers {0, 3} merged with an initial {2, 5, 6}
    // become {2, 3}.
    TakeIf(saved, 0, initial);
}

template <class T>
void MergeShared(std::vector<T>& saved, const std::vector<T>& initial, Losses& losses) {
    // Covers the positions both lists have and leaves the saved length as it is, for lists that
    // grow and shrink in play.
    for (size_t i = 0; i < std::min(saved.size(), initial.size()); ++i) {
        Merge(saved[i], initial[i], losses);
    }
}

template <class T>
constexpr std::string_view kPlural{};
template <>
constexpr std::string_view kPlural<MapData> = "campuses";
template <>
constexpr std::string_view kPlural<BuildingData> = "buildings";
template <>
constexpr std::string_view kPlural<RoomData> = "rooms";
template <>
constexpr std::string_view kPlural<ItemData> = "items";

// Leaves the saved list exactly as long as the initial one. With 5 saved and 3 initial records,
// the last two are cut and counted as lost; with 2 saved and 4 initial, the initial third and
// fourth are appended.
template <class T>
void MergePositional(std::vector<T>& saved, const std::vector<T>& initial, Losses& losses) {
    MergeShared(saved, initial, losses);
    if (saved.size() > initial.size()) {
        losses.Add(fmt::format("{} that this version does not have", kPlural<T>),
                   saved.size() - initial.size());
        saved.resize(initial.size());
    }
    saved.insert(saved.end(), initial.begin() + std::ssize(saved), initial.end());
}

void Merge(ItemData& saved, const ItemData& initial, Losses& /*losses*/) {
    // The id is overwritten whatever was saved, so an item's position alone decides what it is.
    // This is why RequireInPlace can stop at the rooms.
    saved.id = initial.id;
    TakeIf(saved.Lv, kMissing, initial.Lv);
}

void Merge(RoomData& saved, const RoomData& initial, Losses& losses) {
    TakeIf(saved.id, kMissing, initial.id);
    // The marker here is 0, so a room that the initial save has built becomes built even where the
    // save says it is not.
    TakeIf(saved.isBuilt, 0, initial.isBuilt);
    MergePositional(saved.items, initial.items, losses);
}

void Merge(BuildingData& saved, const BuildingData& initial, Losses& losses) {
    TakeIf(saved.id, kMissing, initial.id);
    TakeIf(saved.isBuilt, 0, initial.isBuilt);
    MergePositional(saved.rooms, initial.rooms, losses);
    MergeShared(saved.workers, initial.workers, losses);
}

void Merge(TaskData& saved, const TaskData& initial, Losses& /*losses*/) {
    TakeIf(saved.id, kMissing, initial.id);
    TakeIf(saved.value, kMissing, initial.value);
}

void Merge(MapData& saved, const MapData& initial, Losses& losses) {
    TakeIf(saved.id, kMissing, initial.id);
    // Any negative sum counts as missing here, while a saved 0 is kept.
    if (saved.money < 0) {
        saved.money = initial.money;
    }
    TakeIf(saved.isUnLocked, kMissing, initial.isUnLocked);
    TakeIf(saved.graduationNum, kMissing, initial.graduationNum);
    TakeIf(saved.doubleIncomeTime, kMissing, initial.doubleIncomeTime);
    MergePositional(saved.buildings, initial.buildings, losses);
    // Merged over the shared positions only. Filling up to the initial length, as for buildings,
    // would append initial tasks to a shorter list of the player's.
    MergeShared(saved.tasks, initial.tasks, losses);
    MergeShared(saved.taskCompletedIds, initial.taskCompletedIds, losses);
}

const GameConfigManager& Tables() {
    return GameConfigManager::instance();
}

template <class Table, class Id>
void RequireRow(const Table& table, Id id) {
    if (!table.contains(id)) {
        Fail("没找到:{}", ToInt(id));
    }
}

void RequireRows(const BuildingData& building) {
    RequireRow(Tables().BuildingConfig(), building.id);
    for (const RoomData& room : building.rooms) {
        RequireRow(Tables().RoomConfig(), room.id);
        for (const ItemData& item : room.items) {
            // AddBedPlaces and MendBuilding later fetch this row with at(), which would throw for
            // an item without one.
            RequireRow(Tables().ItemConfig(), item.id);
        }
    }
}

// The scenes find their records by position, so one in another's place cannot be played.
template <class T>
void RequireInPlace(const std::vector<T>& saved, const std::vector<T>& initial) {
    for (size_t i = 0; i < initial.size(); ++i) {
        // MergePositional has already given both lists the same length; at() throws if that step
        // was left out.
        if (saved.at(i).id != initial[i].id) {
            Fail("record {} is in the place of {}", ToInt(saved[i].id), ToInt(initial[i].id));
        }
        // Descends from campuses to buildings and from buildings to rooms, comparing ids at each
        // level.
        if constexpr (std::is_same_v<T, MapData>) {
            RequireInPlace(saved[i].buildings, initial[i].buildings);
        } else if constexpr (std::is_same_v<T, BuildingData>) {
            RequireInPlace(saved[i].rooms, initial[i].rooms);
        }
    }
}

// Entries that are the player's: what is dropped of them is lost.
template <class T, class Test>
void Drop(std::vector<T>& list, std::string_view what, Losses& losses, Test pointsAtNothing) {
    // Losses::Add ignores a count of 0, so a sweep that drops nothing leaves no trace in the
    // tally.
    losses.Add(what, std::erase_if(list, pointsAtNothing));
}

// Entries that only get in the player's way.
template <class T, class Test>
void Drop(std::vector<T>& list, std::string_view what, Test pointsAtNothing) {
    if (const size_t dropped = std::erase_if(list, pointsAtNothing)) {
        Log::Warning("dropped {} {} from the save", dropped, what);
    }
}

// What is below nothing counts from nothing; what is above the highest is lost down to it.
template <class T>
void Bound(T& value, T highest, std::string_view what, Losses& losses) {
    // With a highest of 1,000,000,000, a value of 2,000,000,000 is cut to it and counted as one
    // loss, while -1 becomes 0 uncounted. Fields in which -1 stands for a missing key must
    // therefore be merged before they are bounded.
    if (value > highest) {
        losses.Add(what);
    }
    value = std::clamp(value, T{0}, highest);
}

template <class... Counts>
void MendCounts(Losses& losses, Counts&... counts) {
    (Bound(counts, kHighestCount, "counts above what play reaches", losses), ...);
}

void MendMoney(float& money, Losses& losses) {
    // A negative sum is left alone, so the root's -1 for missing money is still there for whoever
    // reads the save next.
    if (money > kMostMoney) {
        losses.Add("sums above what play reaches");
        money = kMostMoney;
    }
}

bool IsDayMarker(const std::string& text) {
    const std::optional<LocalTime> day = TimeUtil::ParseDayMarker(text);
    // Writing the parsed day out again must give the same text, which rejects spellings the parser
    // might tolerate. Empty passes as a day not yet set.
    return text.empty() || (day && TimeUtil::DayMarker(*day) == text);
}

bool IsOfflineTime(const std::string& text) {
    const std::optional<int64_t> moment = TryParse<int64_t>(text);
    // The same round trip for a number: "0012" would come back as "12" and so is refused.
    return text.empty() || (moment && std::to_string(*moment) == text);
}

bool IsRubbishPoint(const std::string& text) {
    const std::vector<std::string> parts = Split(text, '_');
    // The size is tested before either part is touched, since a text without exactly one separator
    // need not have a second part. "3_12" passes; "3" and "3_012" do not.
    const auto room = parts.size() == 2 ? TryParse<int>(parts[0]) : std::nullopt;
    const auto number = parts.size() == 2 ? TryParse<int>(parts[1]) : std::nullopt;
    return room && number && fmt::format("{}_{}", *room, *number) == text;
}

// A text of another form than the game writes is that field's damage, and stands for nothing.
void MendText(std::string& text, std::string_view field, const std::string& replacement,
              bool (*hasForm)(const std::string&)) {
    // The length comes first, so an oversized text is never parsed; 64 bytes still pass, 65 do
    // not. The log gives the size and not the text, for the same reason.
    if (text.size() > kLongestText || !hasForm(text)) {
        Log::Warning("the save's {} was damaged ({} bytes); it is now \"{}\"", field, text.size(),
                     replacement);
        text = replacement;
    }
}

void MendDayMarker(std::string& marker, std::string_view field) {
    MendText(marker, field, kLongPast, IsDayMarker);
}

void AddBedPlaces(const RoomData& room, Uid roomUid, std::unordered_set<Uid>& places) {
    for (int i = 0; i < std::ssize(room.items); ++i) {
        const ItemData& item = room.items[i];
        if (item.id != ItemID::Chuang || item.Lv <= 0) {
            continue;
        }
        for (int p = 0; p < std::ssize(Tables().ItemConfig().at(item.id).points); ++p) {
            // The place is made from the item's position in the room and the point's position in
            // its config row, so a bought item with two points adds two places. It has to be built
            // the same way as the registerUid it is compared with.
            places.insert(Global::GetPointUid(Global::GetItemUid(roomUid, i), p));
        }
    }
}

std::unordered_set<Uid> BedPlaces(const MapData& map) {
    std::unordered_set<Uid> places;
    std::unordered_map<BuildingID, int> seen;
    for (const BuildingData& building : map.buildings) {
        // Buildings are numbered among those with the same id, not by their place in the list: ids
        // A, B, A get 0, 0 and 1. Unbuilt ones are counted too, or the numbers of those after them
        // would shift.
        const int index = seen[building.id]++;
        for (int r = 0; building.IsBuilt() && r < std::ssize(building.rooms); ++r) {
            if (building.rooms[r].IsBuilt()) {
                AddBedPlaces(building.rooms[r], Global::GetRoomUid(building.id, index, r), places);
            }
        }
    }
    return places;
}

// The names a campus's rubbish is kept under, as in "Dormitory0".
std::unordered_set<std::string> RubbishPiles(const MapData& map) {
    std::unordered_set<std::string> piles;
    std::unordered_map<BuildingID, int> seen;
    for (const BuildingData& building : map.buildings) {
        // Uses the same numbering as BedPlaces, so a second building with the same id gets a name
        // ending in 1.
        piles.insert(fmt::format("{}{}", EnumName(building.id), seen[building.id]++));
    }
    return piles;
}

void MendStudents(MapData& map, Losses& losses) {
    std::unordered_set<Uid> freePlaces = BedPlaces(map);
    // Erasing claims the place, so of two students registered to the same bed one stays and the
    // other is dropped. The set is captured by reference because the test may be copied on its way
    // through the algorithm.
    Drop(map.students, "students without a bed", losses,
         [&](const StudentData& student) { return freePlaces.erase(student.registerUid) == 0; });
    // A need that was not saved starts where a newcomer's does: study at nothing.
    constexpr float kStart = Config::STUDENT_PORPERTY_INIT;
    constexpr std::array<float, kStudentPropertyCount> kNewcomer{kStart, kStart, kStart, kStart, 0};
    for (StudentData& student : map.students) {
        // Fills in just the needs missing at the end: a student saved with two keeps them, gets
        // kStart for indices 2 and 3, and 0 for index 4.
        for (size_t need = student.property.size(); need < kNewcomer.size(); ++need) {
            student.property.push_back(kNewcomer.at(need));
        }
    }
}

void MendBuilding(BuildingData& building, Losses& losses) {
    Drop(building.workers, "workers without a role", losses,
         [](RoleID role) { return !Tables().RoleConfig().contains(role); });
    for (RoomData& room : building.rooms) {
        for (ItemData& item : room.items) {
            // The top level comes from the item's own row, so the limit differs from item to item.
            Bound(item.Lv, Tables().ItemConfig().at(item.id).TopLevel(),
                  "item levels above the top", losses);
        }
    }
}

void MendRubbish(MapData& map) {
    const std::unordered_set<std::string> piles = RubbishPiles(map);
    for (auto pile = map.rubbishPointsDic.begin(); pile != map.rubbishPointsDic.end();) {
        if (!piles.contains(pile->first)) {
            Log::Warning("dropped the rubbish of no building from the save");
            // Erasing already yields the next pile, so the step at the end of the loop must be
            // skipped or one pile would go unchecked.
            pile = map.rubbishPointsDic.erase(pile);
            continue;
        }
        Drop(pile.value(), "pieces of unknown rubbish", [](const RubbishData& piece) {
            return piece.rubbishType < 0 || piece.rubbishType >= Config::RubbishTypeCounts ||
                   !IsRubbishPoint(piece.pointId);
        });
        ++pile;
    }
}

void MendMap(MapData& map, Losses& losses) {
    for (BuildingData& building : map.buildings) {
        MendBuilding(building, losses);
    }
    MendStudents(map, losses);
    MendCounts(losses, map.graduationNum, map.doubleIncomeTime, map.doubleIncomeAdTimes);
    MendMoney(map.money, losses);
    // The lower limit is -1 and not 0, so a missing hour stays recognisable; 30 would become 23.
    // Neither case is counted as a loss.
    map.offLineHour = std::clamp(map.offLineHour, kMissing, kLastHour);
    for (TaskData& task : map.tasks) {
        MendCounts(losses, task.value);
    }
    const auto tasks = Tables().MapTaskConfig().find(map.id);
    Drop(map.tasks, "unknown tasks", losses, [&](const TaskData& task) {
        // A campus without a task table has no known tasks, so all of its tasks are dropped. The
        // comparison with end() must come first, as it guards the access to the table.
        return tasks == Tables().MapTaskConfig().end() || !tasks->second.contains(task.id);
    });
    MendRubbish(map);
    MendDayMarker(map.doubleIncomeDate, "doubleIncomeDate");
    MendText(map.offLineTime, "campus's offLineTime", "", IsOfflineTime);
}

void MendCards(SaveData& save, Losses& losses) {
    for (auto card = save.CardSaveDic.begin(); card != save.CardSaveDic.end();) {
        if (Tables().CardConfigDic().contains(card->first)) {
            Bound(card.value().curLv, kHighestCardLevel, "card levels above the top", losses);
            MendCounts(losses, card.value().curChip);
            ++card;
        } else {
            losses.Add("unknown cards");
            // The iterator moves on through erase here and through the increment above, so each
            // card is visited once.
            card = save.CardSaveDic.erase(card);
        }
    }
    // Built anew so that it holds exactly the boxes 1 to kCardBoxCount, in that order. If boxes 2
    // and 9 were saved, 2 is carried over, 1, 3 and 4 start from defaults, and 9 is left behind.
    OrderedMap<int, CardBoxData> boxes;
    for (int id = 1; id <= SaveData::kCardBoxCount; ++id) {
        CardBoxData& box = boxes[id] = save.CardBoxSaveDic[id];
        MendCounts(losses, box.curAdCount, box.curTimer, box.curTimerIndex);
    }
    save.CardBoxSaveDic = std::move(boxes);
}

bool IsRootOfflineTime(const std::string& text) {
    // The older marker is not a number, so IsOfflineTime alone would have it wiped as damage.
    return text == SaveData::kAbandonedTime || IsOfflineTime(text);
}

}  // namespace

void Losses::Add(std::string_view what, size_t count) {
    // Without this, a kind with a count of 0 would be listed, and a save that lost nothing would
    // look repaired and be kept aside.
    if (count == 0) {
        return;
    }
    const auto kind = std::ranges::find(_kinds, what, &std::pair<std::string, size_t>::first);
    if (kind == _kinds.end()) {
        // Kinds stay in the order they were first met, and repeats add to the same count.
        _kinds.emplace_back(what, count);
    } else {
        kind->second += count;
    }
}

void Losses::Add(const Losses& more) {
    for (const auto& [what, count] : more._kinds) {
        Add(what, count);
    }
}

std::string Losses::Text() const {
    std::string text;
    for (const auto& [what, count] : _kinds) {
        // Two surplus rooms and one unknown card read as "rooms that this version does not have:
        // 2, unknown cards: 1".
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", what, count);
    }
    return text;
}

Losses CheckProperty(SaveData& saved, const SaveData& initial) {
    Losses losses;
    // The root's money is not merged here, so a missing sum remains -1.
    TakeIf(saved.diamond, kMissing, initial.diamond);
    if (saved.offLineTime.empty()) {
        saved.offLineTime = initial.offLineTime;
    }
    TakeIf(saved.offLineHour, kMissing, initial.offLineHour);
    TakeIf(saved.guideStepId, kMissing, initial.guideStepId);
    MergePositional(saved.maps, initial.maps, losses);
    return losses;
}

void RequirePlayable(const SaveData& save, const SaveData& initial) {
    for (const MapData& campus : initial.maps) {
        // Each campus of the initial save must occur exactly once; 0 and 2 records both fail. When
        // the initial save is checked against itself, this finds an id used twice.
        if (const auto count = std::ranges::count(save.maps, campus.id, &MapData::id); count != 1) {
            Fail("campus {} has {} records", ToInt(campus.id), count);
        }
    }
    for (const MapData& map : save.maps) {
        std::ranges::for_each(map.buildings, RequireRows);
    }
    RequireInPlace(save.maps, initial.maps);
}

// Relies on RequirePlayable having passed, since the item rows are fetched without a further
// check. The result covers just this step; freshSaveData adds it to what CheckProperty lost.
Losses MendEntries(SaveData& save) {
    Losses losses;
    for (MapData& map : save.maps) {
        MendMap(map, losses);
    }
    MendCards(save, losses);
    MendCounts(losses, save.diamond, save.loginDays);
    MendMoney(save.money, losses);
    for (auto entry = save.AdDataDic.begin(); entry != save.AdDataDic.end(); ++entry) {
        MendCounts(losses, entry.value().playAdCount, entry.value().refuseAdCount);
        MendDayMarker(entry.value().lastOpenDate, "lastOpenDate");
    }
    MendDayMarker(save.lastOpenCardDate, "lastOpenCardDate");
    MendDayMarker(save.lastLoginDate, "lastLoginDate");
    // A damaged time becomes empty, where a damaged day marker becomes a day long past.
    MendText(save.offLineTime, "offLineTime", "", IsRootOfflineTime);
    return losses;
}

}  // namespace marrowfen
