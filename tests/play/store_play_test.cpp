// A damaged store, a full disk and a loading that fails, as the player meets them.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "core/events/event_manager.h"
#include "data/game_data_manager.h"
#include "data/save/save_file.h"
#include "engine/content/resources.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "support/play_test.h"
#include "support/test_disk.h"

namespace marrowfen {
namespace {

using testing::HasSubstr;

constexpr const char* kLossNotice = "存档受损，有些进度没能找回";
constexpr const char* kUnsavedNotice = "存档失败，稍后会自动重试";
constexpr size_t kPage = 4096;
constexpr int kGameHour = 30;
constexpr int kHoursInDay = 24;

class StorePlayTest : public PlayTest {
protected:
    std::string StoreFile() const {
        return fmt::format("{}/{}", profile.Path(), Database::kFileName);
    }

    // Packed, so that no text is left on a free page, and then one page zeroed.
    void DamagePageAt(const std::function<size_t(const std::string& bytes)>& offset) const {
        sqlite3* connection = nullptr;
        sqlite3_open(StoreFile().c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, "VACUUM", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
        const std::string bytes =
            (std::ostringstream() << std::ifstream(StoreFile(), std::ios::binary).rdbuf()).str();
        std::fstream file(StoreFile(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(offset(bytes) / kPage * kPage));
        file << std::string(kPage, '\0');
    }

    // Whether the toast shows the text soon after; then it is let go.
    bool IsTold(const char* text) {
        Run(0.5);
        const bool isTold = Sees(text);
        Run(2);
        return isTold;
    }

    static GameDataManager& Data() { return GameDataManager::instance(); }
};

TEST_F(StorePlayTest, ADamagedStoreGoesOnFromWhatStillReadsAndThePlayerIsToldOnce) {
    struct Case {
        const char* damage;
        std::function<size_t(const std::string&)> offset;
        bool isSaveKept;
        bool isLoss = true;
    };
    // The save and the previous one are written alike, and one is hit.
    const std::string middle = [&] {
        Start(Staging::FullyBuiltSave());
        const std::string text = Data().SaveText();
        Data().SaveGame();
        Kill();
        return text.substr(text.size() / 2, 64);
    }();
    const std::vector<Case> cases{
        {"the first save in the file", [&](const std::string& bytes) { return bytes.find(middle); },
         true},
        {"the last save in the file", [&](const std::string& bytes) { return bytes.rfind(middle); },
         true},
        // The table's root, under which the pages still hold every entry.
        {"the page at 4096", [](const std::string&) { return kPage; }, true, false},
    };
    options.save.reset();
    for (int number = 1; const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        Start();
        const float money = Data().AddMoney(1);
        Data().SaveGame();
        Data().SaveGame();
        Kill();
        DamagePageAt(damaged.offset);

        Start();
        EXPECT_EQ(Logged("the store was damaged"), number++);
        EXPECT_EQ(IsTold(kLossNotice), damaged.isLoss);
        EXPECT_EQ(Data().GetMoney() == money, damaged.isSaveKept);
        Restart();
        EXPECT_FALSE(IsTold(kLossNotice)) << "once";
    }
}

// The game goes on from less than it last wrote, and is closed before the campus shows.
TEST_F(StorePlayTest, ALossIsToldAtTheNextStartWhenTheGameClosedBeforeSayingSo) {
    struct Case {
        const char* cause;
        std::function<void()> damage;
    };
    std::string middle;
    const std::vector<Case> cases{
        {"the store",
         [&] { DamagePageAt([&](const std::string& bytes) { return bytes.rfind(middle); }); }},
        {"the text",
         [&] {
             Launch();
             Shared<SaveStore>().Write(SaveFile::kKey, "{}");
             Kill();
         }},
    };
    for (const Case& lossy : cases) {
        SCOPED_TRACE(lossy.cause);
        Start(Staging::SaveWithoutTutorial());
        Data().SaveGame();
        Data().SaveGame();
        middle = Data().SaveText().substr(Data().SaveText().size() / 2, 64);
        Kill();
        options.save.reset();
        lossy.damage();
        Launch();
        Run(1);
        EXPECT_FALSE(Observe::IsLoaded());
        Kill();

        Start();
        EXPECT_TRUE(IsTold(kLossNotice));
        Restart();
        EXPECT_FALSE(IsTold(kLossNotice)) << "once";
        Kill();
    }
}

TEST_F(StorePlayTest, ASaveThatCannotBeWrittenIsToldOnceUntilOneIsWrittenAgain) {
    TestDisk disk;
    // Full to the last byte, as by another program: neither the store nor its log may grow.
    const auto fill = [&disk] { disk.CapBytes(disk.HeldBytes()); };
    struct Case {
        const char* way;
        std::function<void()> fillTheDisk;
    };
    const std::vector<Case> cases{
        {"with an entry larger than the room in the store and its log",
         [&, megabytes = 1]() mutable {
             fill();
             Shared<Preferences>().SetString("filler", std::string(megabytes++ << 20, 'x'));
         }},
        // The log goes as the store is closed, and a start needs room to begin it again.
        {"while the game was closed",
         [&] {
             Kill();
             fill();
             Start();
         }},
    };
    const auto save = [this] {
        Data().AddMoney(1);
        Data().SaveGame();
        return IsTold(kUnsavedNotice);
    };
    for (const Case& full : cases) {
        SCOPED_TRACE(full.way);
        Start(Staging::SaveWithoutTutorial());
        full.fillTheDisk();
        EXPECT_TRUE(save());
        EXPECT_FALSE(save()) << "once";
        disk.CapBytes(std::nullopt);
        EXPECT_FALSE(save()) << "the first save once there is room";
        const float stored = Data().GetMoney();
        full.fillTheDisk();
        EXPECT_TRUE(save()) << "again, once a save got through";
        EXPECT_TRUE(Observe::IsLoaded());

        Kill();
        disk.CapBytes(std::nullopt);
        Start();
        EXPECT_EQ(Data().GetMoney(), stored);
    }
    // Before the disk under the store goes.
    Kill();
}

// A profile on a small disk, which the store's log would fill within the first day were it let
// grow as SQLite lets it.
TEST_F(StorePlayTest, OnASmallDiskEverySaveGetsThroughAndEveryStartIsOnTheLatest) {
    constexpr int64_t kDiskBytes = int64_t{2} << 20;
    constexpr int kDays = 3;
    TestDisk disk;
    disk.CapBytes(kDiskBytes);
    Start(Staging::FullyBuiltSave());
    for (int day = 0; day < kDays; ++day) {
        // In steps shorter than the toast shows.
        for (int second = 0; second < kHoursInDay * kGameHour; ++second) {
            Run(1);
            if (Sees(kUnsavedNotice)) {
                ADD_FAILURE() << "told that a save failed on day " << day << ", second " << second;
                break;
            }
        }
        // Ended with no quit, or quit, which saves once more.
        Data().SaveGame();
        const float money = Data().GetMoney();
        if (day % 2 == 0) {
            Kill();
            Start();
        } else {
            Restart();
        }
        EXPECT_EQ(Data().GetMoney(), money) << "day " << day;
    }
    EXPECT_EQ(Logged("could not be stored"), 0);
    // Before the disk under the store goes.
    Kill();
}

Routine FailSoon() {
    co_await Seconds(0.5F);
    Fail("a passing trouble");
}

TEST_F(StorePlayTest, AFailureThatStallsLoadingRefusesTheRunInItsOwnWords) {
    expectsFailures = true;
    Launch();
    StartDetached(FailSoon());
    RunUntil(Observe::IsLoaded, 20);
    Run(20);
    EXPECT_EQ(Runtime::Current().Refusal(), "") << "a loading that went on";

    Resources::Provide("Scenes/2", Json::Object{{"nodes", 5}});
    EventManager::OnShowChangeScene().BroadCastEvent(MapID::ChuShi);
    Run(30);
    EXPECT_THAT(Runtime::Current().Refusal(), HasSubstr("the game could not be loaded: "));

    Launch();
    Resources::Provide("Config/initSaveConfig", Json::Object{{"maps", 5}});
    Run(30);
    EXPECT_FALSE(Observe::IsLoaded());
    EXPECT_THAT(Runtime::Current().Refusal(), HasSubstr("the game could not be loaded: "));
    EXPECT_TRUE(Runtime::Current().IsQuitRequested());
}

// A campus with none of its managers, so that loading it goes nowhere and fails at nothing.
void ProvideStillCampus(MapID campus) {
    Resources::Provide(fmt::format("Scenes/{}", ToInt(campus)), Json::Object());
}

TEST_F(StorePlayTest, AFailureEarlierInTheLoadingAlsoEndsItWhenItStalls) {
    expectsFailures = true;
    const auto failNow = [] { Guarded("a creation step", [] { Fail("an early trouble"); }); };
    const std::string refusal =
        "the game could not be loaded: a creation step failed: an early trouble";

    options.map = ToInt(MapID::QingBei);
    Launch();
    ProvideStillCampus(MapID::QingBei);
    failNow();
    Run(30);
    EXPECT_EQ(Runtime::Current().Refusal(), refusal) << "caught before the first frame";

    Start(Staging::SaveWithoutTutorial());
    ProvideStillCampus(MapID::ChuShi);
    EventManager::OnShowChangeScene().BroadCastEvent(MapID::ChuShi);
    failNow();
    Run(30);
    EXPECT_EQ(Runtime::Current().Refusal(), refusal) << "caught as the change was asked for";
}

}  // namespace
}  // namespace marrowfen
