/*
 * Turns the save into JSON and back by walking one list of keys per record type. Writer and Reader
 * choose a form for each value at compile time (record, enum, list, dictionary or plain value) and
 * call themselves for what is nested, so a walk that starts at SaveData reaches the campuses,
 * their buildings and the items in the rooms. Reading starts from default records and overwrites
 * what the document holds. What is still at its default afterwards is left for the repair to fill.
 */
#include "data/save/save_json.h"

#include <cmath>
#include <tuple>

#include "engine/base/text_util.h"
#include "engine/content/fields.h"

namespace marrowfen {
namespace {

// Pairs a key's name with a pointer to its member. Both template arguments are deduced from that
// pointer, so the lists below need not name any type.
template <class Record, class Member>
struct Key {
    constexpr Key(const char* keyName, Member Record::*field) : name(keyName), member(field) {}

    const char* name;
    Member Record::*member;
};

// Each record's keys in the order they are written. Reading and writing both follow these lists.
template <class Record>
constexpr auto kKeys = std::tuple();

// A member without an entry in its record's list is neither written nor read. The names are part
// of the stored format: after a rename, the value under the old name is ignored and the member
// falls back to its default.
template <>
constexpr auto kKeys<ItemData> = std::tuple(Key{"id", &ItemData::id}, Key{"Lv", &ItemData::Lv});
template <>
constexpr auto kKeys<RoomData> = std::tuple(Key{"id", &RoomData::id},
                                            Key{"isBuilt", &RoomData::isBuilt},
                                            Key{"items", &RoomData::items});
template <>
constexpr auto kKeys<BuildingData> = std::tuple(Key{"id", &BuildingData::id},
                                                Key{"isBuilt", &BuildingData::isBuilt},
                                                Key{"rooms", &BuildingData::rooms},
                                                Key{"workers", &BuildingData::workers});
template <>
constexpr auto kKeys<StudentData> = std::tuple(Key{"registerUid", &StudentData::registerUid},
                                               Key{"property", &StudentData::property},
                                               Key{"sex", &StudentData::sex});
template <>
constexpr auto kKeys<TaskData> = std::tuple(Key{"id", &TaskData::id},
                                            Key{"value", &TaskData::value});
template <>
constexpr auto kKeys<RubbishData> = std::tuple(Key{"pointId", &RubbishData::pointId},
                                               Key{"rubbishType", &RubbishData::rubbishType});
template <>
constexpr auto kKeys<CardData> = std::tuple(Key{"curChip", &CardData::curChip},
                                            Key{"curLv", &CardData::curLv});
template <>
constexpr auto kKeys<CardBoxData> = std::tuple(Key{"curAdCount", &CardBoxData::curAdCount},
                                               Key{"curTimer", &CardBoxData::curTimer},
                                               Key{"curTimerIndex", &CardBoxData::curTimerIndex});
template <>
constexpr auto kKeys<AdData> = std::tuple(Key{"lastOpenDate", &AdData::lastOpenDate},
                                          Key{"playAdCount", &AdData::playAdCount},
                                          Key{"refuseAdCount", &AdData::refuseAdCount});
template <>
constexpr auto kKeys<MapData> = std::tuple(
    Key{"offLineSecond", &MapData::offLineSecond}, Key{"id", &MapData::id},
    Key{"money", &MapData::money}, Key{"isUnLocked", &MapData::isUnLocked},
    Key{"graduationNum", &MapData::graduationNum}, Key{"buildings", &MapData::buildings},
    Key{"tasks", &MapData::tasks}, Key{"taskCompletedIds", &MapData::taskCompletedIds},
    Key{"doubleIncomeTime", &MapData::doubleIncomeTime},
    Key{"doubleIncomeAdTimes", &MapData::doubleIncomeAdTimes},
    Key{"doubleIncomeDate", &MapData::doubleIncomeDate}, Key{"offLineTime", &MapData::offLineTime},
    Key{"offLineHour", &MapData::offLineHour}, Key{"students", &MapData::students},
    Key{"rubbishPointsDic", &MapData::rubbishPointsDic});
template <>
constexpr auto kKeys<SaveData> = std::tuple(
    Key{"diamond", &SaveData::diamond}, Key{"money", &SaveData::money},
    Key{"offLineTime", &SaveData::offLineTime}, Key{"offLineHour", &SaveData::offLineHour},
    Key{"guideStepId", &SaveData::guideStepId}, Key{"maps", &SaveData::maps},
    Key{"CardSaveDic", &SaveData::CardSaveDic}, Key{"CardBoxSaveDic", &SaveData::CardBoxSaveDic},
    Key{"lastOpenCardDate", &SaveData::lastOpenCardDate},
    Key{"lastLoginDate", &SaveData::lastLoginDate}, Key{"loginDays", &SaveData::loginDays},
    Key{"AdDataDic", &SaveData::AdDataDic});

// A type counts as a record when it has a list of its own; for the rest, the empty tuple above
// gives size 0.
template <class T>
concept Record = std::tuple_size_v<decltype(kKeys<T>)>
!= 0;

// Members of one class, so that the nested forms find each other in any order.
struct Writer {
    template <class T>
    static Json Write(const T& value) {
        if constexpr (Record<T>) {
            Json object;
            // The fold over the comma runs from left to right, which is what keeps the keys in the
            // order of the list.
            std::apply([&](auto... key) { (object.Set(key.name, Write(value.*key.member)), ...); },
                       kKeys<T>);
            return object;
        } else if constexpr (std::is_enum_v<T>) {
            return ToInt(value);
        } else {
            return value;
        }
    }

    template <class T>
    static Json Write(const std::vector<T>& list) {
        Json::Array elements;
        elements.reserve(list.size());
        for (const T& element : list) {
            elements.push_back(Write(element));
        }
        return elements;
    }

    template <class Name, class T>
    static Json Write(const OrderedMap<Name, T>& dictionary) {
        Json::Object members;
        for (const auto& [name, value] : dictionary) {
            // JSON names are text, so a number used as a key is spelled out: card 7 is written
            // under "7", and Reader parses it back.
            members.emplace_back(fmt::format("{}", name), Write(value));
        }
        return members;
    }
};

struct Reader {
    template <class T>
    static void Read(const Json& json, T& value) {
        if constexpr (Record<T>) {
            // Called for its type check alone. A list or a number in a record's place fails here,
            // instead of passing for a record with no keys.
            static_cast<void>(json.AsObject());
            std::apply(
                [&](auto... key) { (ReadMember(json.Find(key.name), value.*key.member), ...); },
                kKeys<T>);
        } else if constexpr (std::is_enum_v<T>) {
            // The number is not compared with the enum's names here. The repair looks up the ids
            // of buildings, rooms, items and workers in the config tables.
            value = static_cast<T>(json.AsInt());
        } else {
            value = ReadAs<T>(json);
        }
    }

    static void Read(const Json& json, float& value) {
        value = json.AsFloat();
        // A float ends near 3.4e38, so a number such as 1e39 has no finite value here. Failing now
        // keeps infinity out of the sums.
        if (!std::isfinite(value)) {
            Fail("a number is too large");
        }
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        for (const Json& element : json.AsArray()) {
            // Elements go straight to Read and not through ReadMember, so a null in a list is not
            // skipped the way a null member is.
            Read(element, list.emplace_back());
        }
    }

    template <class Name, class T>
    static void Read(const Json& json, OrderedMap<Name, T>& dictionary) {
        for (const auto& [name, value] : json.AsObject()) {
            if constexpr (std::is_same_v<Name, int>) {
                // Indexing creates the entry before its value is looked at, so a null value still
                // leaves an entry with default fields.
                ReadMember(&value, dictionary[Parse<int>(name)]);
            } else {
                ReadMember(&value, dictionary[name]);
            }
        }
    }

    template <class T>
    static void ReadMember(const Json* json, T& value) {
        // Leaving the value alone is what lets the repair see a gap: a campus without "money"
        // keeps -1, and Merge then takes the initial save's sum.
        if (json && !json->IsNull()) {
            Read(*json, value);
        }
    }
};

}  // namespace

Json ToJson(const SaveData& save) {
    return Writer::Write(save);
}

SaveData SaveFromJson(const Json& document) {
    // The member initialisers of a fresh record are the defaults that a missing key falls back to.
    SaveData save;
    Reader::Read(document, save);
    return save;
}

}  // namespace marrowfen
