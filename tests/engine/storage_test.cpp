#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "engine/storage/big_endian.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "engine/storage/salvage.h"
#include "engine/storage/save_store.h"
#include "support/file_size_limit.h"
#include "support/odd_files.h"
#include "support/runtime_test.h"
#include "support/test_disk.h"

namespace marrowfen {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::literals;

using StorageTest = RuntimeTest;

std::string Bytes(const std::string& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

const auto kRefusal = [](const char* words) { return ThrowsMessage<Failure>(HasSubstr(words)); };
const auto kOpenAnother = [] { const Database another; };

TEST_F(StorageTest, WhatWasWrittenSurvivesAKill) {
    const std::string awkward("'); DROP TABLE entries; \xff\0学院", 32);
    EXPECT_FALSE(Shared<SaveStore>().Read("key"));
    EXPECT_TRUE(Shared<SaveStore>().Write("key", awkward));
    EXPECT_TRUE(Shared<SaveStore>().Write("empty", ""));
    Shared<Preferences>().SetInt("key", 2);
    Shared<Preferences>().SetFloat("zoom", -0.1F);
    Shared<Preferences>().SetString("name", "马洛芬");
    Restart();

    EXPECT_EQ(Shared<SaveStore>().Read("key"), awkward);
    EXPECT_EQ(Shared<SaveStore>().Read("empty"), "");
    EXPECT_EQ(Shared<Preferences>().GetInt("key"), 2);
    EXPECT_EQ(Shared<Preferences>().GetFloat("zoom"), -0.1F);
    EXPECT_EQ(Shared<Preferences>().GetString("name"), "马洛芬");
    EXPECT_EQ(Shared<Preferences>().GetInt("name", 7), 7);
    EXPECT_EQ(Shared<Preferences>().GetFloat("missing", 1.5F), 1.5F);
}

TEST_F(StorageTest, NothingIsKeptWithoutAProfile) {
    options.profileDir.clear();
    Restart();
    Shared<SaveStore>().Write("key", "text");
    EXPECT_EQ(Shared<SaveStore>().Read("key"), "text");
    Restart();
    EXPECT_FALSE(Shared<SaveStore>().Read("key"));
}

TEST_F(StorageTest, AFullDiskKeepsTheOldTextAndTheNextWriteMakesUp) {
    TestDisk disk;
    const std::string large(100'000, 'x');
    const auto failToWrite = [&] {
        // Filled by something else, with no room left for the store or its log to grow.
        disk.CapBytes(disk.HeldBytes());
        EXPECT_FALSE(Shared<SaveStore>().Write("key", large));
    };
    Shared<SaveStore>().Write("key", "old");
    failToWrite();
    EXPECT_EQ(Logged("could not be stored"), 1);
    Restart();
    EXPECT_EQ(Shared<SaveStore>().Read("key"), "old");

    failToWrite();
    disk.CapBytes(std::nullopt);
    EXPECT_TRUE(Shared<SaveStore>().Write("other", "text"));
    Restart();
    EXPECT_EQ(Shared<SaveStore>().Read("key"), large);
    // Closed before the disk under it goes.
    options.profileDir.clear();
    Restart();
}

TEST_F(StorageTest, AProfileThatCannotBeUsedIsRefusedAndLeftAlone) {
    const auto& refusal = kRefusal;
    const auto& open = kOpenAnother;
    const std::string file = profile.Path() + "/" + std::string(Database::kFileName);

    Shared<SaveStore>().Write("key", "text");
    EXPECT_THAT(open, refusal("in use by another copy"));
    Restart();
    Shared<Database>();
    EXPECT_THAT(open, refusal("in use by another copy")) << "before the first write, too";
    Restart();

    const std::string junk(5000, 'j');
    std::ofstream(file) << junk;
    EXPECT_THAT(open, refusal("is damaged"));
    EXPECT_EQ(Bytes(file), junk);

    options.profileDir = file + "/below";
    Restart();
    EXPECT_THAT(open, refusal("cannot be written"));
}

TEST_F(StorageTest, TheProfileIsLockedOnAFileOfItsOwn) {
    const std::string path = fmt::format("{}/{}", profile.Path(), Database::kLockFileName);
    // As another copy of the game takes it.
    const auto takeLock = [&path] {
        OpenFile file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
        return flock(file.Descriptor(), LOCK_EX | LOCK_NB) == 0 ? std::move(file) : OpenFile();
    };
    Shared<Database>();
    EXPECT_FALSE(takeLock().IsOpen());
    Restart();
    const OpenFile held = takeLock();
    ASSERT_TRUE(held.IsOpen()) << "free once the runtime has ended";
    EXPECT_THAT(kOpenAnother, kRefusal("in use by another copy"));
}

// SQLite and the salvage would open a pipe and wait on it for good, and take a device for a file.
TEST_F(StorageTest, AnythingButARegularFileInPlaceOfAFileOfTheProfileIsRefusedAndLeftAlone) {
    namespace fs = std::filesystem;
    const fs::path folder(profile.Path());
    const auto listing = [&folder] {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            names.push_back(fmt::format("{} {}", entry.path().filename().string(),
                                        static_cast<int>(entry.symlink_status().type())));
        }
        std::ranges::sort(names);
        return names;
    };
    const HangLimit limit(30);
    for (const std::string_view name : {Database::kLockFileName, Database::kFileName,
                                        "marrowfen.db-wal"sv, "marrowfen.db-journal"sv}) {
        for (const auto& [kind, make] : OddFiles()) {
            SCOPED_TRACE(fmt::format("{} as {}", kind, name));
            fs::remove_all(folder);
            fs::create_directory(folder);
            make(folder / name);
            const std::vector<std::string> before = listing();
            const std::string refusal = fmt::format(
                "the profile {} cannot be used ({} is not a regular file)", profile.Path(), name);
            EXPECT_THAT(kOpenAnother, ThrowsMessage<Failure>(testing::StrEq(refusal)));
            EXPECT_EQ(listing(), before);
        }
    }

    fs::remove_all(folder);
    Shared<SaveStore>().Write("key", "text");
    Restart();
    fs::rename(folder / Database::kFileName, folder / "elsewhere.db");
    fs::create_symlink("elsewhere.db", folder / Database::kFileName);
    EXPECT_EQ(Shared<SaveStore>().Read("key"), "text") << "through a link to a regular file";
}

class DamagedStoreTest : public StorageTest {
protected:
    std::string File(std::string_view name = Database::kFileName) const {
        return fmt::format("{}/{}", profile.Path(), name);
    }

    // Straight to the file, as another program would; the log can be left unmerged.
    void Sql(const std::string& sql, bool keepsLog = false) const {
        sqlite3* connection = nullptr;
        sqlite3_open(File().c_str(), &connection);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keepsLog ? 1 : 0, nullptr);
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(connection);
        sqlite3_close(connection);
    }

    // The game's own entries, on the disk once the runtime has ended.
    void StoreAsTheGameDoes() {
        Shared<SaveStore>().Write("SaveData", kSave);
        Shared<SaveStore>().Write("SaveData.previous", "previous");
        Shared<Preferences>().SetInt("CurMapID", 2);
        Restart();
    }

    // Two commits in the log, each of an entry of its own.
    void LogTwoCommits() {
        StoreAsTheGameDoes();
        Sql("INSERT INTO entries VALUES ('preferences', 'late', 'in the log')", true);
        Sql("INSERT INTO entries VALUES ('preferences', 'later', 'in the log too')", true);
    }

    // A byte of the first commit's frame, so that SQLite stops before the later commit.
    void SpoilFirstFrame() const {
        constexpr size_t kInFirstFrame = 32 + 24 + 100;
        SpoilLogAt(kInFirstFrame);
    }

    void SpoilLogAt(size_t at) const {
        std::string log = Bytes(File() + "-wal");
        log[at] = static_cast<char>(log[at] ^ 1);
        std::ofstream(File() + "-wal", std::ios::binary | std::ios::trunc) << log;
    }

    // Moves the store and the files SQLite keeps beside it to `folder`, as `store.db`, and leaves
    // a relative link to it in the store's place.
    void LinkStoreInto(const std::string& folder) const {
        namespace fs = std::filesystem;
        const fs::path named = fs::path(folder) / "store.db";
        for (const std::string suffix : {"", "-wal", "-shm"}) {
            if (fs::exists(File() + suffix)) {
                fs::rename(File() + suffix, named.string() + suffix);
            }
        }
        fs::create_symlink(fs::relative(named, profile.Path()), File());
    }

    // Every name in the folder with what it holds: a link's target, a file's size and digest.
    static std::map<std::string, std::string> Contents(const std::string& folder) {
        namespace fs = std::filesystem;
        std::map<std::string, std::string> contents;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_symlink()) {
                contents[name] = "a link to " + fs::read_symlink(entry.path()).string();
            } else {
                const std::string bytes =
                    entry.is_regular_file() ? Bytes(entry.path().string()) : "";
                contents[name] =
                    fmt::format("{} bytes, {:x}", bytes.size(), std::hash<std::string>()(bytes));
            }
        }
        return contents;
    }

    void ZeroPageAt(size_t offset) const {
        std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(offset / kPage * kPage));
        file << std::string(kPage, '\0');
    }

    static constexpr size_t kPage = 4096;
    // Where a page that holds page numbers keeps the last of them.
    static constexpr size_t kRightMostPageAt = 8;
    // Types of a row's column, as its header gives them.
    static constexpr char kTextOfFour = 21;
    static constexpr char kIntegerOfFour = 4;
    // Long enough to run over pages of its own, with a mark on one in the middle of them.
    const std::string kSave = std::string(20'000, 's') + "MIDDLE" + std::string(20'000, 's');
};

TEST_F(DamagedStoreTest, IsCopiedAsideAndWhatStillReadsGoesIntoAFreshLockedStore) {
    struct Case {
        const char* damage;
        std::function<void()> make;
        std::vector<std::string> kept;
        std::vector<std::string> lost;
        // Kept, but maybe not as they were.
        std::vector<std::string> older = {};
    };
    const std::vector<Case> cases{
        {"a page of the save's text, with the latest write still in the log",
         [&] {
             StoreAsTheGameDoes();
             Sql("INSERT INTO entries VALUES ('preferences', 'late', 'in the log')", true);
             ZeroPageAt(Bytes(File()).find("MIDDLE"));
         },
         {"preferences/CurMapID", "preferences/late", "save/SaveData.previous"},
         {"save/SaveData"}},
        {"a key in the index that the table does not have",
         [&] {
             StoreAsTheGameDoes();
             const size_t index = Bytes(File()).find("CurMapID", 2 * kPage);
             ASSERT_LT(index, 3 * kPage) << "the index is the third page";
             std::fstream(File(), std::ios::in | std::ios::out | std::ios::binary)
                     .seekp(static_cast<std::streamoff>(index))
                 << "CurMapIE";
         },
         // Nothing tells which of the two keys is spoilt.
         {"preferences/CurMapID", "preferences/CurMapIE", "save/SaveData",
          "save/SaveData.previous"},
         {},
         {"preferences/CurMapID", "preferences/CurMapIE"}},
        {"the page at 4096",
         [&] {
             StoreAsTheGameDoes();
             ZeroPageAt(kPage);
         },
         {},
         {"preferences/CurMapID", "save/SaveData", "save/SaveData.previous"}},
        {"a page number of the table's top page that leads to the schema's page",
         [&] {
             StoreAsTheGameDoes();
             Sql("INSERT INTO entries VALUES ('preferences', 'Wide1', hex(zeroblob(1500)));"
                 "INSERT INTO entries VALUES ('preferences', 'Wide2', hex(zeroblob(1500)))");
             std::string bytes = Bytes(File());
             ASSERT_EQ(bytes[kPage], '\x05') << "the table's top page at 4096 has pages below it";
             PutBigEndian(bytes, kPage + kRightMostPageAt, 1);
             std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes;
         },
         {"preferences/CurMapID", "preferences/Wide1", "preferences/Wide2", "save/SaveData",
          "save/SaveData.previous"},
         {}},
        {"a row's section that reads as a number",
         [&] {
             StoreAsTheGameDoes();
             std::string bytes = Bytes(File());
             const size_t row = bytes.find("saveSaveData.previous", kPage);
             ASSERT_LT(row, 2 * kPage) << "the table is one leaf at 4096";
             // The section's type in the row's header, just before its key's and value's.
             const size_t type = row - 3;
             ASSERT_EQ(bytes[type], kTextOfFour);
             bytes[type] = kIntegerOfFour;
             std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes;
         },
         {"preferences/CurMapID", "save/SaveData", "save/SaveData.previous"},
         {},
         // Its value may be spoilt too.
         {"save/SaveData.previous"}},
        {"a column more",
         [&] {
             Sql("CREATE TABLE entries (section TEXT, key TEXT, value TEXT, made INTEGER,"
                 "    PRIMARY KEY (section, key));"
                 "INSERT INTO entries VALUES ('save', 'SaveData', 'text', 1)");
         },
         {"save/SaveData"},
         {}},
        {"another column in the value's place",
         [&] {
             Sql("CREATE TABLE entries (section TEXT, key TEXT, data TEXT);"
                 "INSERT INTO entries VALUES ('save', 'SaveData', 'text')");
         },
         {},
         {"save/SaveData"}},
    };
    for (size_t number = 1; const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        std::filesystem::remove(File());
        damaged.make();
        const std::string before = Bytes(File());
        const std::string logBefore = Bytes(File() + "-wal");

        const std::optional<Database::Salvage> salvage = Shared<Database>().TakeSalvage();
        ASSERT_TRUE(salvage);
        const std::string copy = fmt::format("marrowfen.damaged-{}.db", number++);
        EXPECT_EQ(salvage->copy, copy);
        EXPECT_EQ(Bytes(File(copy)), before);
        EXPECT_EQ(Bytes(File(copy + "-wal")), logBefore);
        EXPECT_EQ(salvage->kept, damaged.kept);
        EXPECT_EQ(salvage->lost, damaged.lost);
        EXPECT_EQ(salvage->older, damaged.older);
        EXPECT_EQ(salvage->HasLoss(),
                  damaged.kept.empty() || !damaged.lost.empty() || !damaged.older.empty());
        EXPECT_THAT(salvage->Summary(), HasSubstr(copy));
        EXPECT_FALSE(Shared<Database>().TakeSalvage()) << "told once";
        EXPECT_THAT(kOpenAnother, kRefusal("in use by another copy"));

        EXPECT_EQ(Shared<SaveStore>().Read("SaveData").has_value(),
                  std::ranges::count(damaged.kept, "save/SaveData") == 1);
        EXPECT_TRUE(Shared<SaveStore>().Write("after", "text"));
        Restart();
        EXPECT_EQ(Shared<SaveStore>().Read("after"), "text");
        EXPECT_FALSE(Shared<Database>().TakeSalvage());
        Restart();
    }
}

// What SQLite cannot begin on or cannot see: a page of the table that counts one cell less, and a
// file cut short by an interrupted copy.
TEST_F(DamagedStoreTest, WhatSqliteCannotReachIsReadFromThePages) {
    struct Case {
        const char* damage;
        std::function<void(std::string& bytes)> spoil;
        std::vector<std::string> lost;
    };
    const std::vector<Case> cases{
        {"a table page that counts one cell less",
         [](std::string& bytes) {
             const size_t count = kPage + 3;
             ASSERT_EQ(bytes[kPage], '\x0d') << "the table is one leaf at 4096";
             bytes[count + 1] = static_cast<char>(bytes[count + 1] - 1);
         },
         {}},
        {"cut short within the save's text",
         [&](std::string& bytes) { bytes.resize(bytes.find("MIDDLE") / kPage * kPage); },
         {"save/SaveData"}},
    };
    const std::vector<std::string> everything{"preferences/CurMapID", "save/SaveData",
                                              "save/SaveData.previous"};
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        std::filesystem::remove_all(profile.Path());
        StoreAsTheGameDoes();
        std::string bytes = Bytes(File());
        damaged.spoil(bytes);
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes;

        const std::optional<Database::Salvage> salvage = Shared<Database>().TakeSalvage();
        ASSERT_TRUE(salvage);
        EXPECT_EQ(Bytes(File(salvage->copy)), bytes);
        EXPECT_EQ(salvage->lost, damaged.lost);
        for (const std::string& place : everything) {
            EXPECT_EQ(
                std::ranges::count(salvage->kept, place) + std::ranges::count(damaged.lost, place),
                1)
                << place;
        }
        if (damaged.lost.empty()) {
            EXPECT_EQ(Shared<SaveStore>().Read("SaveData"), kSave);
        }
        EXPECT_EQ(Shared<Database>().HasUntoldLoss(), salvage->HasLoss());
        Restart();
    }
}

// A new store killed before its log was first merged has a header that SQLite wrote before the
// store had a table, with no text encoding named yet: it is whole.
TEST_F(DamagedStoreTest, AStoreWhoseLogWasNeverMergedIsWhole) {
    Sql("PRAGMA journal_mode = WAL; " + std::string(kCreateEntries) +
            "; INSERT INTO entries VALUES ('save', 'SaveData', 'text')",
        true);
    ASSERT_EQ(Bytes(File()).size(), kPage) << "all but its first page is in the log";
    EXPECT_EQ(Shared<SaveStore>().Read("SaveData"), "text");
    EXPECT_FALSE(Shared<Database>().TakeSalvage());
}

// SQLite takes an empty file for a new store and removes its log unread, and refuses any other
// without a store's header; where the log holds commits, the entries are salvaged from it.
TEST_F(DamagedStoreTest, AFileThatIsNoStoreIsSalvagedFromItsLog) {
    StoreAsTheGameDoes();
    Sql("INSERT INTO entries VALUES ('preferences', 'late', 'in the log')", true);
    const std::string store = Bytes(File());
    const std::string log = Bytes(File() + "-wal");
    for (const std::string& bytes : {""s, store.substr(0, 10), "no store at all"s + store}) {
        SCOPED_TRACE(bytes.size());
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes;
        std::ofstream(File() + "-wal", std::ios::binary | std::ios::trunc) << log;

        const std::optional<Database::Salvage> salvage = Shared<Database>().TakeSalvage();
        ASSERT_TRUE(salvage);
        EXPECT_EQ(Bytes(File(salvage->copy)), bytes);
        EXPECT_EQ(Bytes(File(salvage->copy + "-wal")), log);
        EXPECT_EQ(Shared<Preferences>().GetString("late"), "in the log");
        EXPECT_EQ(Shared<Preferences>().GetInt("CurMapID"), 2);
        EXPECT_THAT(salvage->lost, testing::ElementsAre("save/SaveData")) << "its pages are gone";
        EXPECT_TRUE(Shared<Database>().HasUntoldLoss());
        Restart();
    }

    // With no commit in its log, it is left as it is, with its log; even one byte, which SQLite
    // would take for a new store.
    const std::string header = log.substr(0, 32);
    for (const std::string& junk : {"no store at all" + store, store.substr(0, 1)}) {
        SCOPED_TRACE(junk.size());
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << junk;
        std::ofstream(File() + "-wal", std::ios::binary | std::ios::trunc) << header;
        EXPECT_THAT(kOpenAnother, kRefusal("is damaged"));
        EXPECT_EQ(Bytes(File()), junk);
        EXPECT_EQ(Bytes(File() + "-wal"), header);
    }
}

// SQLite reads the missing end of a page as zeros, and would take such a store for whole; what the
// page held is lost, never kept with zeros in it.
TEST_F(DamagedStoreTest, AStoreCutWithinAPageIsDamaged) {
    StoreAsTheGameDoes();
    const std::string store = Bytes(File());
    const std::map<std::string, std::string> entries{{"save/SaveData", kSave},
                                                     {"save/SaveData.previous", "previous"}};
    for (const size_t cut : {1, 100, 4095}) {
        SCOPED_TRACE(cut);
        std::filesystem::remove_all(profile.Path());
        std::filesystem::create_directory(profile.Path());
        std::ofstream(File(), std::ios::binary) << store.substr(0, store.size() - cut);
        Restart();
        const std::optional<Database::Salvage> salvage = Shared<Database>().TakeSalvage();
        ASSERT_TRUE(salvage);
        EXPECT_THAT(salvage->damage, HasSubstr("cut short within a page"));
        for (const auto& [name, value] : entries) {
            const std::string key = name.substr(name.find('/') + 1);
            EXPECT_TRUE(Shared<SaveStore>().Read(key) == value ||
                        std::ranges::count(salvage->lost, name) == 1)
                << name << ": " << salvage->Summary();
        }
    }
}

// A salvage may be cut off at any step; the next start finds the store's place holding the damaged
// file with its log, or the whole fresh store, and takes up from there.
TEST_F(DamagedStoreTest, ASalvageCutOffIsTakenUpByTheNextStart) {
    StoreAsTheGameDoes();
    Sql("INSERT INTO entries VALUES ('preferences', 'late', 'in the log')", true);
    ZeroPageAt(Bytes(File()).find("MIDDLE"));
    const std::string damaged = Bytes(File());
    const std::string log = Bytes(File() + "-wal");
    // Names that are taken, by what is no copy of ours.
    std::filesystem::create_symlink("nowhere", File("marrowfen.damaged-1.db"));
    std::filesystem::create_directory(File("marrowfen.damaged-2.db-wal"));
    const std::string hidden = File(".marrowfen.db.Ab12Cd");
    std::ofstream(hidden) << "a fresh store, half written";
    std::ofstream(hidden + "-journal") << "its journal";
    std::ofstream(File(".marrowfen.db.kept")) << "no name of ours";

    ASSERT_TRUE(Shared<Database>().TakeSalvage());
    EXPECT_FALSE(std::filesystem::exists(hidden));
    EXPECT_FALSE(std::filesystem::exists(hidden + "-journal"));
    EXPECT_TRUE(std::filesystem::exists(File(".marrowfen.db.kept")));
    EXPECT_EQ(Bytes(File("marrowfen.damaged-3.db")), damaged);
    EXPECT_EQ(Bytes(File("marrowfen.damaged-3.db-wal")), log);
    Restart();

    // Cut off before the fresh store took its place: the same file is salvaged again, and the copy
    // it already has is kept, not made twice.
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
    std::ofstream(File() + "-wal", std::ios::binary | std::ios::trunc) << log;
    const std::optional<Database::Salvage> again = Shared<Database>().TakeSalvage();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->copy, "marrowfen.damaged-3.db");
    EXPECT_FALSE(std::filesystem::exists(File("marrowfen.damaged-4.db")));
    EXPECT_EQ(Shared<Preferences>().GetString("late"), "in the log");
    Restart();

    // Cut off after the fresh store took its place, before the damaged log was taken away: that
    // log is not read into the fresh store.
    std::filesystem::remove(File());
    const uint32_t mark = BigEndianAt(log, 16);
    Sql(
        fmt::format("PRAGMA user_version = {}; {}; INSERT INTO entries VALUES ('save', 'SaveData', "
                    "'fresh')",
                    static_cast<int32_t>(mark), kCreateEntries));
    std::ofstream(File() + "-wal", std::ios::binary | std::ios::trunc) << log;
    EXPECT_EQ(Shared<SaveStore>().Read("SaveData"), "fresh");
    EXPECT_FALSE(Shared<Database>().TakeSalvage());
    EXPECT_EQ(Shared<Preferences>().GetString("late", "none"), "none");
}

// No spoilt byte of the file's header, nor of its log's, stops a start for good or loses an entry:
// the store starts as it is, or it is salvaged whole, with nothing to tell.
TEST_F(DamagedStoreTest, NoSpoiltByteOfAHeaderLosesAnEntry) {
    StoreAsTheGameDoes();
    const std::string merged = Bytes(File());
    Sql("INSERT INTO entries VALUES ('preferences', 'late', 'in the log')", true);
    const std::string store = Bytes(File());
    const std::string log = Bytes(File() + "-wal");
    ASSERT_GT(log.size(), 32U);
    const std::map<std::pair<std::string, std::string>, std::string> entries{
        {{"save", "SaveData"}, kSave},
        {{"save", "SaveData.previous"}, "previous"},
        {{"preferences", "CurMapID"}, "2"},
    };
    struct Case {
        const char* spoilt;
        std::string store;
        std::string log;
        // Of the store, or of the log.
        bool isLogSpoilt;
        size_t headerBytes;
    };
    const std::vector<Case> cases{
        {"a merged store's header", merged, "", false, 100},
        {"the header of a store with a commit in its log", store, log, false, 100},
        {"the log's header", store, log, true, 32},
    };
    const std::array<std::function<char(char)>, 4> changes{
        [](char byte) { return static_cast<char>(byte ^ 0x01); },
        [](char byte) { return static_cast<char>(byte ^ 0x02); },
        [](char byte) { return static_cast<char>(byte ^ 0x80); },
        [](char) { return '\0'; },
    };
    for (const Case& spoilt : cases) {
        for (size_t at = 0; at < spoilt.headerBytes; ++at) {
            for (const auto& change : changes) {
                std::string bytes = spoilt.isLogSpoilt ? spoilt.log : spoilt.store;
                bytes[at] = change(bytes[at]);
                if (bytes == (spoilt.isLogSpoilt ? spoilt.log : spoilt.store)) {
                    continue;
                }
                SCOPED_TRACE(fmt::format("{}, byte {} made {}", spoilt.spoilt, at,
                                         static_cast<uint8_t>(bytes[at])));
                std::filesystem::remove_all(profile.Path());
                std::filesystem::create_directory(profile.Path());
                std::ofstream(File(), std::ios::binary)
                    << (spoilt.isLogSpoilt ? spoilt.store : bytes);
                if (!spoilt.log.empty()) {
                    std::ofstream(File() + "-wal", std::ios::binary)
                        << (spoilt.isLogSpoilt ? bytes : spoilt.log);
                }
                Restart();
                ASSERT_NO_THROW(Shared<Database>());
                for (const auto& [place, value] : entries) {
                    EXPECT_EQ(Shared<Database>().Get(place.first, place.second), value)
                        << place.second;
                }
                if (!spoilt.log.empty()) {
                    EXPECT_EQ(Shared<Preferences>().GetString("late"), "in the log");
                }
                if (const std::optional<Database::Salvage> salvage =
                        Shared<Database>().TakeSalvage()) {
                    EXPECT_FALSE(salvage->HasLoss()) << salvage->Summary();
                }
                EXPECT_FALSE(Shared<Database>().HasUntoldLoss());
            }
        }
    }
}

// Nor does it change the damaged file or its log: the next start meets the same damage.
TEST_F(DamagedStoreTest, ASalvageThatCannotFinishLeavesNothingBehind) {
    // Over the end of the first frame and the second's page number and commit size.
    const auto spoilAcrossFrames = [&](uint32_t number) {
        constexpr size_t kBoundary = 32 + 24 + kPage;
        constexpr size_t kGarbage = 16;
        std::string log = Bytes(File() + "-wal");
        log.replace(kBoundary - kGarbage, kGarbage, kGarbage, '\xA5');
        PutBigEndian(log, kBoundary, number);
        PutBigEndian(log, kBoundary + 4, number);
        std::ofstream(File() + "-wal", std::ios::binary | std::ios::trunc) << log;
    };
    struct Case {
        const char* damage;
        std::function<void()> make;
        // Entries that only a salvage can read.
        std::vector<std::string> late;
    };
    const std::vector<Case> cases{
        {"a page of the save's text",
         [&] {
             StoreAsTheGameDoes();
             ZeroPageAt(Bytes(File()).find("MIDDLE"));
         },
         {}},
        {"a spoilt frame of the log before a later commit",
         [&] {
             LogTwoCommits();
             SpoilFirstFrame();
         },
         {"later"}},
        {"a spoilt header of the log",
         [&] {
             LogTwoCommits();
             SpoilLogAt(12);
         },
         {"late", "later"}},
        {"garbage across two frames of the log, with a page number far past the store's end",
         [&] {
             LogTwoCommits();
             spoilAcrossFrames(0xF000'0001);
         },
         {"late", "later"}},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        std::filesystem::remove_all(profile.Path());
        damaged.make();
        const std::string store = Bytes(File());
        const std::string log = Bytes(File() + "-wal");
        const auto names = [&] {
            std::set<std::string> found;
            for (const auto& entry : std::filesystem::directory_iterator(profile.Path())) {
                found.insert(entry.path().filename().string());
            }
            return found;
        };
        const std::set<std::string> before = names();
        for (int start = 0; start < 3; ++start) {
            const FileSizeLimit full(store.size() / 2);
            EXPECT_THAT(kOpenAnother, kRefusal("cannot be written")) << "start " << start;
        }
        EXPECT_EQ(names(), before);
        EXPECT_EQ(Bytes(File()), store);
        EXPECT_EQ(Bytes(File() + "-wal"), log);

        Restart();
        const std::optional<Database::Salvage> salvage = Shared<Database>().TakeSalvage();
        ASSERT_TRUE(salvage);
        EXPECT_EQ(salvage->copy, "marrowfen.damaged-1.db");
        for (const std::string& key : damaged.late) {
            EXPECT_TRUE(Shared<Preferences>().GetString(key, "").starts_with("in the log")) << key;
        }
        Restart();
    }
}

// SQLite keeps the log of a store whose place is a link beside the file that the link names; the
// game looks for it there too, and a fresh store takes the place of that file.
TEST_F(DamagedStoreTest, AStoreThatIsALinkIsTheFileItNames) {
    namespace fs = std::filesystem;
    struct Case {
        const char* store;
        std::function<void()> make;
        bool isDamaged;
    };
    const std::vector<Case> cases{
        {"whole, with two commits in its log", [&] { LogTwoCommits(); }, false},
        {"with a spoilt frame of the log before a later commit",
         [&] {
             LogTwoCommits();
             SpoilFirstFrame();
         },
         true},
    };
    for (const Case& linked : cases) {
        SCOPED_TRACE(linked.store);
        const TempDir elsewhere;
        const std::string named = elsewhere.Path() + "/store.db";
        fs::remove_all(profile.Path());
        linked.make();
        const std::string store = Bytes(File());
        const std::string log = Bytes(File() + "-wal");
        LinkStoreInto(elsewhere.Path());
        const fs::path link = fs::read_symlink(File());

        if (linked.isDamaged) {
            const auto profileBefore = Contents(profile.Path());
            const auto elsewhereBefore = Contents(elsewhere.Path());
            const FileSizeLimit full(store.size() / 2);
            EXPECT_THAT(kOpenAnother, kRefusal("cannot be written"));
            EXPECT_EQ(Contents(profile.Path()), profileBefore);
            EXPECT_EQ(Contents(elsewhere.Path()), elsewhereBefore);
        }

        const std::optional<Database::Salvage> salvage = Shared<Database>().TakeSalvage();
        ASSERT_EQ(salvage.has_value(), linked.isDamaged);
        EXPECT_EQ(Shared<SaveStore>().Read("SaveData"), kSave);
        EXPECT_EQ(Shared<Preferences>().GetString("later"), "in the log too");
        if (salvage) {
            EXPECT_EQ(salvage->copy, "store.damaged-1.db");
            EXPECT_EQ(Bytes(elsewhere.Path() + "/store.damaged-1.db"), store);
            EXPECT_EQ(Bytes(elsewhere.Path() + "/store.damaged-1.db-wal"), log);
        }
        Restart();
        EXPECT_EQ(fs::read_symlink(File()), link) << "the link stays";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(named)));
        std::set<std::string> names;
        for (const auto& [name, contents] : Contents(profile.Path())) {
            names.insert(name);
        }
        EXPECT_EQ(names, (std::set<std::string>{"marrowfen.db", "marrowfen.lock"}));
        EXPECT_EQ(Shared<Preferences>().GetString("later"), "in the log too");
        EXPECT_FALSE(Shared<Database>().TakeSalvage());
        Restart();
    }
}

// A read that fails, as on a failing disk, is neither an empty or shorter file nor damage, though
// SQLite's own layer reports it as a malformed store. A start in which one fails either goes on
// as on a sound disk, having read again what it could not, or is refused in one line naming the
// file and changes nothing; a failure that lasts refuses it. So on a plain store as on one whose
// place is a link. Each read of the file fails in turn, alone, with the next, or with all after it
// up to the first write, which a salvage makes only once it has read all it needs.
TEST_F(DamagedStoreTest, AReadThatFailsIsNeverDamage) {
    namespace fs = std::filesystem;
    struct Case {
        const char* failing;
        // Of the store's file as SQLite names it.
        std::function<std::string(const std::string& store)> file;
        bool isDamaged;
    };
    const auto store = [](const std::string& named) { return named; };
    const auto log = [](const std::string& named) { return named + "-wal"; };
    const auto copy = [](const std::string& named) {
        return fs::path(named).replace_extension().string() + ".damaged-1.db";
    };
    const std::vector<Case> cases{
        {"the store's, of a whole store", store, false},
        {"its log's, of a whole store", log, false},
        {"the store's, of a damaged store", store, true},
        {"its log's, of a damaged store", log, true},
        {"those of a copy that an earlier start made, as it is checked", copy, true},
    };
    // What a start gave on a disk where `failing` reads of `file` after the first `readsFirst`
    // fail.
    struct Start {
        std::optional<std::string> refusal;
        int failedReads = 0;
        std::optional<Database::Salvage> salvage;
        std::optional<std::string> save;
        std::optional<std::string> later;
    };
    const auto start = [](const std::string& file, int readsFirst, int failing) {
        Start made;
        TestDisk disk;
        disk.FailReadsOf(file, readsFirst, failing);
        try {
            Database opened;
            made.failedReads = disk.FailedReads();
            disk.FailReads(nullptr);
            made.salvage = opened.TakeSalvage();
            made.save = opened.Get("save", "SaveData");
            made.later = opened.Get("preferences", "later");
        } catch (const Failure& error) {
            made.refusal = error.what();
            made.failedReads = disk.FailedReads();
        }
        return made;
    };
    constexpr int kMostReads = 100;
    const auto copyFolder = [](const fs::path& from, const fs::path& to) {
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    };
    for (const bool isLinked : {false, true}) {
        for (const int failing : {1, 2, TestDisk::kEveryRead}) {
            for (const Case& failingCase : cases) {
                SCOPED_TRACE(
                    fmt::format("{} reads of {}{}",
                                failing == TestDisk::kEveryRead ? "all" : std::to_string(failing),
                                failingCase.failing, isLinked ? ", through a link" : ""));
                const TempDir elsewhere;
                const TempDir saved;
                fs::remove_all(profile.Path());
                LogTwoCommits();
                if (failingCase.isDamaged) {
                    SpoilFirstFrame();
                }
                if (isLinked) {
                    LinkStoreInto(elsewhere.Path());
                }
                const std::string named = fs::canonical(File()).string();
                const std::string storeBytes = Bytes(named);
                const std::string logBytes = Bytes(log(named));
                const std::string file = failingCase.file(named);
                if (file != store(named) && file != log(named)) {
                    fs::copy_file(named, file);
                    fs::copy_file(log(named), log(file));
                }
                // Left by a salvage that was cut off, and cleared up only by a start that reads.
                const fs::path hidden =
                    fs::path(named).parent_path() /
                    fmt::format(".{}.Ab12Cd", fs::path(named).filename().string());
                std::ofstream(hidden) << "a fresh store, half written";
                const auto profileBefore = Contents(profile.Path());
                const auto elsewhereBefore = Contents(elsewhere.Path());
                copyFolder(profile.Path(), fs::path(saved.Path()) / "profile");
                copyFolder(elsewhere.Path(), fs::path(saved.Path()) / "elsewhere");
                // SQLite does not say which file it could not read, which a second read may tell.
                const auto naming = [&](const std::string& path) {
                    return testing::StartsWith(
                        fmt::format("the profile {} cannot be read ({}: ", profile.Path(),
                                    fs::path(path).filename().string()));
                };
                const auto refusal = testing::AnyOf(naming(file), naming(named));
                for (int readsFirst = 0;; ++readsFirst) {
                    SCOPED_TRACE(fmt::format("after {} reads", readsFirst));
                    ASSERT_LT(readsFirst, kMostReads);
                    copyFolder(fs::path(saved.Path()) / "profile", profile.Path());
                    copyFolder(fs::path(saved.Path()) / "elsewhere", elsewhere.Path());
                    const Start made = start(file, readsFirst, failing);
                    if (made.refusal) {
                        EXPECT_GT(made.failedReads, 0) << *made.refusal;
                        EXPECT_THAT(*made.refusal, refusal);
                        EXPECT_EQ(Contents(profile.Path()), profileBefore);
                        EXPECT_EQ(Contents(elsewhere.Path()), elsewhereBefore);
                    } else {
                        EXPECT_TRUE(made.failedReads == 0 || failing != TestDisk::kEveryRead)
                            << "a failure that lasts went untold";
                        // As on a sound disk.
                        ASSERT_EQ(made.salvage.has_value(), failingCase.isDamaged);
                        if (made.salvage) {
                            EXPECT_EQ(made.salvage->copy,
                                      fs::path(copy(named)).filename().string());
                            EXPECT_EQ(Bytes(copy(named)), storeBytes);
                            EXPECT_EQ(Bytes(log(copy(named))), logBytes);
                        }
                        EXPECT_TRUE(made.save == kSave) << "the save is not as it was written";
                        EXPECT_EQ(made.later, "in the log too");
                        EXPECT_FALSE(fs::exists(hidden));
                    }
                    if (made.failedReads == 0 || HasFailure()) {
                        break;
                    }
                }
                Restart();
            }
        }
    }
}

// Once the fresh store has taken the damaged one's place, nothing is left to keep as it was: a read
// of it that fails still refuses the start naming it, or, where it fails once, the start may go
// on. The copy is aside either way, and the next start on a sound disk goes on from the fresh
// store.
TEST_F(DamagedStoreTest, AReadThatFailsOnceTheFreshStoreIsInPlaceLosesNothing) {
    constexpr int kMostReads = 100;
    for (const int failing : {1, TestDisk::kEveryRead}) {
        for (int readsFirst = 0;; ++readsFirst) {
            SCOPED_TRACE(fmt::format("{} reads after {}", failing, readsFirst));
            ASSERT_LT(readsFirst, kMostReads);
            std::filesystem::remove_all(profile.Path());
            LogTwoCommits();
            SpoilFirstFrame();
            const std::string store = Bytes(File());
            const std::string named = std::filesystem::canonical(File()).string();
            int failedReads = 0;
            {
                TestDisk disk;
                disk.FailReadsOf(named, readsFirst, failing, TestDisk::Counted::kAfterIt);
                // Once, since the start changes what the next one meets.
                std::optional<std::string> refusal;
                try {
                    kOpenAnother();
                } catch (const Failure& error) {
                    refusal = error.what();
                }
                failedReads = disk.FailedReads();
                if (failedReads == 0) {
                    break;
                }
                if (refusal || failing == TestDisk::kEveryRead) {
                    EXPECT_THAT(
                        refusal.value_or("none"),
                        testing::StartsWith(fmt::format(
                            "the profile {} cannot be read (marrowfen.db: ", profile.Path())));
                }
            }
            EXPECT_EQ(Bytes(File("marrowfen.damaged-1.db")), store);
            Restart();
            EXPECT_FALSE(Shared<Database>().TakeSalvage());
            EXPECT_EQ(Shared<SaveStore>().Read("SaveData"), kSave);
            EXPECT_EQ(Shared<Preferences>().GetString("later"), "in the log too");
            Restart();
            if (HasFailure()) {
                return;
            }
        }
    }
}

// An entry of an open store whose read fails is read again; where the reads go on failing, the
// profile cannot be read, in one line naming the file, and is never taken for damage.
TEST_F(DamagedStoreTest, AnEntryWhoseReadFailsIsReadAgainOrRefusedInOneLine) {
    for (const int failing : {1, TestDisk::kEveryRead}) {
        SCOPED_TRACE(fmt::format("{} reads", failing));
        std::filesystem::remove_all(profile.Path());
        // A fresh store, none of whose entries has been read yet.
        LogTwoCommits();
        SpoilFirstFrame();
        TestDisk disk;
        {
            Database opened;
            const std::string named = std::filesystem::canonical(File()).string();
            disk.FailReadsOf(named, 0, failing, TestDisk::Counted::kAfterIt);
            if (failing == TestDisk::kEveryRead) {
                EXPECT_THAT([&] { opened.Get("save", "SaveData"); },
                            ThrowsMessage<Failure>(testing::StartsWith(fmt::format(
                                "the profile {} cannot be read (marrowfen.db: ", profile.Path()))));
            } else {
                EXPECT_TRUE(opened.Get("save", "SaveData") == kSave);
            }
            EXPECT_GT(disk.FailedReads(), 0);
            disk.FailReads(nullptr);
            EXPECT_TRUE(opened.Get("save", "SaveData") == kSave);
        }
    }
}

// A log cut short anywhere, inside its header or inside a frame, is what a kill leaves: the store
// starts from the commits that it holds whole.
TEST_F(DamagedStoreTest, ALogCutShortIsAnEarlierMoment) {
    StoreAsTheGameDoes();
    Sql("INSERT INTO entries VALUES ('preferences', 'late', 'in the log')", true);
    const std::string store = Bytes(File());
    const std::string log = Bytes(File() + "-wal");
    for (size_t length = 0; length <= log.size(); length += length < 64 ? 1 : 509) {
        SCOPED_TRACE(length);
        std::filesystem::remove_all(profile.Path());
        std::filesystem::create_directory(profile.Path());
        std::ofstream(File(), std::ios::binary) << store;
        std::ofstream(File() + "-wal", std::ios::binary) << log.substr(0, length);
        Restart();
        ASSERT_NO_THROW(Shared<Database>());
        EXPECT_FALSE(Shared<Database>().TakeSalvage());
        EXPECT_EQ(Shared<SaveStore>().Read("SaveData"), kSave);
        EXPECT_EQ(Shared<Preferences>().GetString("late", "none"), "none");
    }
}

}  // namespace
}  // namespace marrowfen
