// Whatever the stored save or the server says, the game goes on.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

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

// The store's file is damaged in its pages, and the game opens it.
class StorePagesPlayTest : public EnduranceTest {
protected:
    // A value whose bytes were changed reads back as it now is, and may be logged as an error.
    StorePagesPlayTest() { expectsErrors = true; }

    static constexpr int kPage = 4096;
    static constexpr int kActions = 20;

    std::string File(std::string_view name = Database::kFileName) const {
        return fmt::format("{}/{}", profile.Path(), name);
    }

    static std::string Bytes(const std::string& file) { return TryReadFile(file).value_or(""); }

    // Says what it did.
    std::string Damage(std::string& bytes) {
        const int pages = static_cast<int>(bytes.size()) / kPage;
        const auto page = [&] { return static_cast<size_t>(random.Range(0, pages)) * kPage; };
        const size_t at = page();
        switch (random.Range(0, 5)) {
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
                bytes.resize(at);
                return fmt::format("cut short at {}", at);
            }
            case 3: {
                const size_t from = page();
                bytes.replace(at, kPage, bytes.substr(from, kPage));
                return fmt::format("page at {} copied over the one at {}", from, at);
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

    // Refused and left alone, or opened, with a whole copy of it aside when it was damaged.
    void Open(const std::string& bytes) {
        std::filesystem::remove_all(profile.Path());
        std::filesystem::create_directories(profile.Path());
        std::ofstream(File(), std::ios::binary) << bytes;
        try {
            Launch();
            Shared<Database>();
        } catch (const Failure& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("is damaged"));
            EXPECT_EQ(Bytes(File()), bytes) << "a refused store was touched";
            ++refused;
            return;
        }
        if (const std::string copy = File("marrowfen.damaged-1.db");
            std::filesystem::exists(copy)) {
            EXPECT_EQ(Bytes(copy), bytes);
            EXPECT_THROW(Database(), Failure) << "the lock was lost";
            ++salvaged;
        }
        RunUntil(Observe::IsLoaded, 60);
        // With no restarts, which would take a damaged text kept now for one of the game's own.
        for (int action = 0; action < kActions && !HasFailure(); ++action) {
            PlayAtRandom();
        }
    }

    int refused = 0;
    int salvaged = 0;
};

TEST_F(StorePagesPlayTest, Stores) {
    Start(Staging::FullyBuiltSave());
    Run(Amount(1, 6) * kGameHour);
    Kill();
    const std::string pristine = Bytes(File());
    const int rounds = Fuzz(10, [&] {
        std::string bytes = pristine;
        SCOPED_TRACE(Damage(bytes));
        Open(bytes);
        Kill();
    });
    fmt::print("result: {} stores damaged: {} copied aside and salvaged, {} refused\n", rounds,
               salvaged, refused);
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
