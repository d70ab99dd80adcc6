// Whatever the stored save or the server says, the game goes on.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "data/game_data_manager.h"
#include "data/save/save_file.h"
#include "data/save/save_json.h"
#include "endurance/endurance_test.h"
#include "endurance/mutation.h"
#include "engine/base/files.h"
#include "engine/http/http_client.h"
#include "engine/storage/database.h"
#include "engine/storage/save_store.h"
#include "services/network/ad_setting_requests.h"
#include "services/network/network_manager.h"

namespace marrowfen {
namespace {

constexpr double kGameHour = 30;

class FuzzPlayTest : public EnduranceTest {
protected:
    // The store is in memory, so each start is a first one.
    FuzzPlayTest() {
        options.runtime.profileDir.clear();
        expectsErrors = true;
    }

    // With students, tasks, rubbish and cards in it.
    Json PlayedSave(const Json& from, int map) {
        options.map = map;
        Start(from);
        Run(Amount(1, 6) * kGameHour);
        Json save = Json::Parse(GameDataManager::instance().SaveText());
        save.Set("CardSaveDic", Json::Parse(R"({"1": {"curChip": 3, "curLv": 1},
            "13": {"curChip": 0, "curLv": 2}, "23": {"curChip": 1, "curLv": 1}})"));
        return save.Set("AdDataDic", Json::Parse(R"({
            "2": {"lastOpenDate": "2026/3/2", "playAdCount": 1, "refuseAdCount": 1},
            "5": {"lastOpenDate": "2026/3/2", "playAdCount": 2, "refuseAdCount": 0}})"));
    }

    // Students, tasks and cards, which no repair adds.
    static size_t PlayersEntries(const SaveData& save) {
        size_t count = save.CardSaveDic.size();
        for (const MapData& map : save.maps) {
            count += map.students.size() + map.tasks.size();
        }
        return count;
    }

    // The text is either taken, or kept byte for byte; and what is taken can be saved again.
    void Read(const std::string& text) {
        Shared<SaveStore>().Write(SaveFile::kKey, text);
        const SaveFile::Loaded loaded = SaveFile().Load();
        if (loaded.isSubstitute) {
            EXPECT_EQ(std::ranges::count(DamagedSaves(), text), 1) << "a damaged save was lost";
            ++damaged;
            return;
        }
        if (PlayersEntries(SaveFromJson(Json::Parse(text))) > PlayersEntries(loaded.save)) {
            EXPECT_EQ(std::ranges::count(DamagedSaves(), text), 1) << "a repair lost what it read";
        }
        const std::string written = ToJson(loaded.save).Dump();
        Shared<SaveStore>().Write(SaveFile::kKey, written);
        EXPECT_FALSE(SaveFile().Load().isSubstitute) << "the repaired save cannot be read";
    }

    // Bends many values at once, but none that would have the whole save set aside.
    std::string BendWhileReadable(Json& save) {
        std::string changes;
        for (int tries = random.Range(1, 25); tries > 0; --tries) {
            Json bent = save;
            const std::string change = Mutation::Bend(bent, random);
            Shared<SaveStore>().Write(SaveFile::kKey, bent.Dump());
            if (!SaveFile().Load().isSubstitute) {
                save = std::move(bent);
                changes += change + "\n";
            }
        }
        return changes;
    }

    int damaged = 0;
};

TEST_F(FuzzPlayTest, Saves) {
    constexpr int kTextsPerRound = 100;
    const std::vector<Json> saves{PlayedSave(PlayedSave(Staging::FullyBuiltSave(), 2), 1),
                                  PlayedSave(Staging::SaveWithoutTutorial(), 1)};
    const int rounds = Fuzz(2, [&] {
        for (int i = 0; i < kTextsPerRound; ++i) {
            Read(Mutation::Break(random.Pick(saves), random));
        }
        Json save = random.Pick(saves);
        SCOPED_TRACE(BendWhileReadable(save));
        options.map = random.Range(1, 3);
        EXPECT_NO_THROW({
            Start(save);
            Run(kGameHour);
            PlayAtRandom(60);
        });
    });
    fmt::print("result: {} texts read, {} of them damaged and kept; {} more played\n",
               rounds * kTextsPerRound, damaged, rounds);
}

// The store's file and its log are damaged, and the game opens them. It knows every entry of the
// store before the damage, and after each start checks each one: it is there with its value, or it
// is counted lost and the player is to be told.
class StorePagesPlayTest : public EnduranceTest {
protected:
    // A value whose bytes were changed reads back as it now is, and may be logged as an error.
    StorePagesPlayTest() { expectsErrors = true; }

    using Place = std::pair<std::string, std::string>;
    using Entries = std::map<Place, std::string>;

    struct Store {
        std::string bytes;
        std::string log;
    };

    static constexpr int kPage = 4096;
    static constexpr int kActions = 20;
    static constexpr size_t kLogHeader = 32;
    static constexpr size_t kFrameHeader = 24;
    static constexpr std::string_view kStoreHeader{"SQLite format 3\0", 16};

    std::string File(std::string_view name = Database::kFileName) const {
        return fmt::format("{}/{}", profile.Path(), name);
    }

    static std::string Bytes(const std::string& file) { return TryReadFile(file).value_or(""); }

    static void Write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    // Through SQLite, on a copy, so that the store itself is left as it is.
    static Entries EntriesOf(const Store& store) {
        const TempDir folder;
        const std::string file = folder.Path() + "/copy.db";
        Write(file, store.bytes);
        if (!store.log.empty()) {
            Write(file + "-wal", store.log);
        }
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        Entries entries;
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(connection, "SELECT section, key, value FROM entries", -1, &select,
                           nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            const auto text = [select](int column) {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, column));
                return std::string(bytes ? bytes : "", sqlite3_column_bytes(select, column));
            };
            entries.emplace(Place(text(0), text(1)), text(2));
        }
        sqlite3_finalize(select);
        sqlite3_close(connection);
        return entries;
    }

    // A played store, with some later writes still in its log, as a kill leaves it; and the same
    // store once those writes have been moved into it.
    std::pair<Store, Store> PlayedStores() {
        Start(Staging::FullyBuiltSave());
        Run(Amount(1, 6) * kGameHour);
        Kill();
        sqlite3* connection = nullptr;
        sqlite3_open(File().c_str(), &connection);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        for (const char* sql :
             {"UPDATE entries SET value = value || ' ' WHERE key = 'SaveData.previous'",
              "INSERT OR REPLACE INTO entries VALUES ('preferences', 'late', 'in the log')",
              "UPDATE entries SET value = value || '  ' WHERE key = 'SaveData'"}) {
            EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        }
        sqlite3_close(connection);
        const Store logged{Bytes(File()), Bytes(File() + "-wal")};
        sqlite3_open(File().c_str(), &connection);
        EXPECT_EQ(
            sqlite3_exec(connection, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(connection);
        return {logged, {Bytes(File()), ""}};
    }

    // Says what it did.
    std::string Damage(Store& store) {
        if (!store.log.empty() && random.Range(0, 4) == 0) {
            return "the log's " + DamageLog(store.log);
        }
        std::string& bytes = store.bytes;
        const int pages = static_cast<int>(bytes.size()) / kPage;
        const auto page = [&] { return static_cast<size_t>(random.Range(0, pages)) * kPage; };
        const size_t at = page();
        switch (random.Range(0, 7)) {
            case 0: {
                bytes.replace(at, kPage, kPage, '\0');
                return fmt::format("page at {} zeroed", at);
            }
            case 1: {
                const int count = random.Range(1, 17);
                for (int i = 0; i < count; ++i) {
                    bytes[at + random.Range(0, kPage)] = static_cast<char>(random.Range(0, 256));
                }
                return fmt::format("{} bytes of the page at {} changed", count, at);
            }
            case 2: {
                bytes.resize(random.Range(0, 2) == 0 ? at : random.Range(0, pages * kPage));
                // Nothing is left that could be told from a new store.
                isEarlierMoment = bytes.empty() && store.log.empty();
                return fmt::format("cut short at {}", bytes.size());
            }
            case 3: {
                const size_t from = page();
                bytes.replace(at, kPage, bytes.substr(from, kPage));
                return fmt::format("page at {} copied over the one at {}", from, at);
            }
            case 4: {
                // A b-tree page's count of cells, one up or down; page 1's header follows the
                // file's.
                const size_t count = at + (at == 0 ? 100 : 0) + 3;
                const int change = random.Range(0, 2) == 0 ? -1 : 1;
                bytes[count + 1] = static_cast<char>(bytes[count + 1] + change);
                return fmt::format("cell count of the page at {} changed by {}", at, change);
            }
            case 5: {
                // Past the page's first word, which is where an overflow page names the next.
                const size_t start = at + 4 + random.Range(0, kPage - 4);
                bytes[start] = static_cast<char>(bytes[start] ^ (1 << random.Range(0, 8)));
                return fmt::format("a bit of the page at {}, byte {}, flipped", at, start - at);
            }
            default: {
                const size_t start = random.Range(0, static_cast<int>(bytes.size()));
                const size_t length = std::min<size_t>(random.Range(1, 65), bytes.size() - start);
                for (size_t i = start; i < start + length; ++i) {
                    bytes[i] = static_cast<char>(random.Range(0, 256));
                }
                return fmt::format("{} bytes at {} changed", length, start);
            }
        }
    }

    // Damage that ends the log early, with no commit after it, leaves what a kill at an earlier
    // moment would have, and cannot be told from it.
    std::string DamageLog(std::string& log) {
        const size_t frame = kFrameHeader + kPage;
        const int frames = static_cast<int>((log.size() - kLogHeader) / frame);
        const size_t at = kLogHeader + static_cast<size_t>(random.Range(0, frames)) * frame;
        isEarlierMoment = true;
        for (size_t later = at + frame; later + frame <= log.size(); later += frame) {
            const bool isCommit = log.substr(later + 4, 4) != std::string(4, '\0');
            isEarlierMoment = isEarlierMoment && !isCommit;
        }
        switch (random.Range(0, 3)) {
            case 0: {
                log.resize(random.Range(0, static_cast<int>(log.size())));
                isEarlierMoment = true;
                return fmt::format("cut short at {}", log.size());
            }
            case 1: {
                log.replace(at, frame, frame, '\0');
                return fmt::format("frame at {} zeroed", at);
            }
            default: {
                const size_t start = at + random.Range(0, static_cast<int>(frame));
                log[start] = static_cast<char>(log[start] ^ (1 << random.Range(0, 8)));
                return fmt::format("a bit of the frame at {}, byte {}, flipped", at, start - at);
            }
        }
    }

    // Bytes that differ, or that one has and the other not.
    static size_t Differing(std::string_view one, std::string_view other) {
        size_t count = std::max(one.size(), other.size()) - std::min(one.size(), other.size());
        for (size_t i = 0; i < std::min(one.size(), other.size()); ++i) {
            count += one[i] != other[i] ? 1 : 0;
        }
        return count;
    }

    // As many bytes as the damage changed, or cut off.
    static size_t Changed(const Store& before, const Store& after) {
        return Differing(before.bytes, after.bytes) + Differing(before.log, after.log);
    }

    // Each entry is there with its value, or changed in place by no more bytes than the damage
    // changed, which nothing can tell from a value of the player's, or counted lost and told.
    void CheckEntries(const Entries& before, size_t changed) {
        std::optional<Database::Salvage> salvage = Shared<Database>().TakeSalvage();
        const bool isTold = Shared<Database>().HasUntoldLoss();
        for (const auto& [place, value] : before) {
            const std::string name = place.first + "/" + place.second;
            const std::optional<std::string> now =
                Shared<Database>().Get(place.first, place.second);
            if (now == value) {
                continue;
            }
            if (now && now->size() == value.size() && Differing(*now, value) <= changed) {
                ++changedInPlace;
                continue;
            }
            ASSERT_TRUE(salvage) << name << " went with no salvage";
            EXPECT_TRUE(salvage->isIncomplete || std::ranges::count(salvage->lost, name) == 1 ||
                        std::ranges::count(salvage->older, name) == 1)
                << name << " was not counted lost";
            EXPECT_TRUE(isTold) << name << " was lost untold";
            ++lost;
        }
        if (salvage) {
            for (const std::string& name : salvage->kept) {
                const auto slash = name.find('/');
                EXPECT_TRUE(before.contains(Place(name.substr(0, slash), name.substr(slash + 1))) ||
                            std::ranges::count(salvage->older, name) == 1)
                    << name << " was made up";
            }
        }
    }

    // Refused and left alone, when it has no store's header; or opened, with a whole copy of it
    // aside when it was damaged, and every entry checked.
    void Open(const Store& store, const Entries& before, size_t changed) {
        std::filesystem::remove_all(profile.Path());
        std::filesystem::create_directories(profile.Path());
        Write(File(), store.bytes);
        if (!store.log.empty()) {
            Write(File() + "-wal", store.log);
        }
        try {
            Launch();
            Shared<Database>();
        } catch (const Failure& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("is damaged"));
            EXPECT_FALSE(store.bytes.starts_with(kStoreHeader)) << "a store was refused";
            EXPECT_EQ(Bytes(File()), store.bytes) << "a refused store was touched";
            ++refused;
            return;
        }
        if (const std::string copy = File("marrowfen.damaged-1.db");
            std::filesystem::exists(copy)) {
            EXPECT_EQ(Bytes(copy), store.bytes);
            EXPECT_EQ(Bytes(copy + "-wal"), store.log);
            EXPECT_THROW(Database(), Failure) << "the lock was lost";
            ++salvaged;
        }
        CheckEntries(before, changed);
        RunUntil(Observe::IsLoaded, 60);
        // With no restarts, which would take a damaged text kept now for one of the game's own.
        for (int action = 0; action < kActions && !HasFailure(); ++action) {
            PlayAtRandom();
        }
    }

    bool isEarlierMoment = false;
    int refused = 0;
    int salvaged = 0;
    int lost = 0;
    int changedInPlace = 0;
};

TEST_F(StorePagesPlayTest, Stores) {
    const std::pair<Store, Store> stores = PlayedStores();
    const Store& logged = stores.first;
    const Store& merged = stores.second;
    ASSERT_FALSE(logged.log.empty());
    const Entries before = EntriesOf(logged);
    ASSERT_GE(before.size(), 4U);
    ASSERT_EQ(EntriesOf(merged), before);
    const int rounds = Fuzz(10, [&] {
        const Store& pristine = random.Range(0, 2) == 0 ? logged : merged;
        Store store = pristine;
        isEarlierMoment = false;
        SCOPED_TRACE(Damage(store));
        Open(store, isEarlierMoment ? EntriesOf(store) : before, Changed(pristine, store));
        Kill();
    });
    fmt::print(
        "result: {} stores damaged: {} copied aside and salvaged, {} refused; {} entries lost and "
        "told, {} changed in place\n",
        rounds, salvaged, refused, lost, changedInPlace);
}

class WildServerPlayTest : public EnduranceTest {
protected:
    // No client knows this scheme, so nothing can leave the machine.
    WildServerPlayTest() {
        options.runtime.serverUrl = "wild://server";
        expectsErrors = true;
    }

    HttpReply AnyReply() {
        constexpr std::array kStatuses{0, 100, 204, 302, 404, 500, -1, 999};
        const auto nowMs = static_cast<int64_t>(driver->Now() * 1000);
        // A day marker changes only with a time that is far off, yet can be believed.
        const int64_t timeMs = random.Range(0, 2) == 0 ? nowMs : nowMs / 8 * random.Range(0, 1200);
        const Json good = Json::Object{
            {"busCode", 0},
            {"busMsg", "ok"},
            {"data", Json::Object{{"time", timeMs}, {"value", 1.5}}},
            {"param", Json::Object{{"banner", "a"}, {"check", 1}, {"time1", 30}, {"video", "b"}}}};
        ++replies;
        const int status = random.Range(0, 8) == 0 ? random.Pick(kStatuses) : kHttpOk;
        return {.status = status,
                .body = Mutation::Break(good, random),
                .error = status == 0 ? "no answer" : ""};
    }

    static void SendEveryRequest() {
        NetworkManager& network = NetworkManager::GetInstance();
        network.GetServerTime();
        network.PostStart();
        network.PostGame(false, false);
        network.PostAD(1, 1, 1, 0, 0, "slot");
        network.PostData(1, 1);
        network.PostCustomEvent({0, 0, 0, 0, 1});
        network.PostAdConfig();
        Zo::PostDataAdCD::Post(1, 1, [](float) {});
        Zo::PostDataAdReward::Post(1, [](double) {}, {});
    }

    int replies = 0;
};

TEST_F(WildServerPlayTest, Replies) {
    options.save = Staging::SaveWithoutTutorial().Set("diamond", 1000).Dump();
    const int rounds = Fuzz(1, [this] {
        Launch();
        Shared<HttpClient>().SetStandIn(options.runtime.serverUrl,
                                        [this](const HttpRequest&) { return AnyReply(); });
        for (int action = 0; action < 200; ++action) {
            for (int frame = 0; frame < 5; ++frame) {
                driver->RunFrames(1);
                SendEveryRequest();
            }
            PlayAtRandom();
        }
        driver->RunFrames(1);
        // The heartbeat may have asked anew in that very frame.
        if (NetworkManager::GetInstance().IsGettingNetWork) {
            driver->RunFrames(1);
        }
        EXPECT_FALSE(NetworkManager::GetInstance().IsGettingNetWork);
        EXPECT_EQ(DamagedSaves().size(), 0U);
        driver->Quit();
    });
    fmt::print("result: {} replies over {} starts\n", replies, rounds);
}

}  // namespace
}  // namespace marrowfen
