// Whatever the stored save or the server says, the game goes on.
#include <algorithm>
#include <array>

#include "data/game_data_manager.h"
#include "data/save/save_file.h"
#include "data/save/save_json.h"
#include "endurance/endurance_test.h"
#include "endurance/mutation.h"
#include "engine/http/http_client.h"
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
