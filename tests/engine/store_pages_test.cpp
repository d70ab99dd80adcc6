#include "engine/storage/store_pages.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "engine/base/files.h"
#include "engine/storage/big_endian.h"
#include "engine/storage/gathered.h"
#include "engine/storage/salvage.h"
#include "engine/storage/statement.h"
#include "engine/storage/store_log.h"
#include "support/log_header.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using namespace std::literals;
using Place = StorePages::Place;
using Entries = std::map<Place, std::string>;

constexpr size_t kPage = 4096;
constexpr size_t kLogHeader = 32;
// A frame of the log: its header, then a page.
constexpr size_t kFrame = 24 + kPage;
constexpr uint8_t kTableLeaf = 0x0D;
constexpr uint8_t kTableInterior = 0x05;
constexpr uint8_t kIndexLeaf = 0x0A;
constexpr uint8_t kIndexInterior = 0x02;
const Place kSave{"save", "SaveData"};

// Long enough to run over pages of its own, with a mark on one in the middle of them.
const std::string kSaveText = std::string(20'000, 's') + "MIDDLE" + std::string(20'000, 's');

// The game's own kinds of entries, with a task's progress for each of enough tasks that the table
// takes several pages.
Entries GameEntries() {
    Entries entries{
        {{"preferences", "CurMapID"}, "2"},
        {{"preferences", "PlayerName"}, "马洛芬学院"},
        {{"preferences", "Awkward"}, std::string("'); \xff\0 学院"sv)},
        {{"preferences", "Empty"}, ""},
        {kSave, kSaveText},
        {{"save", "SaveData.previous"}, "previous"},
    };
    for (int task = 0; task < 60; ++task) {
        entries[{"preferences", fmt::format("Task{:02}", task)}] =
            std::string(80, static_cast<char>('a' + task % 26));
    }
    return entries;
}

// A place's bytes as its table row holds them, as far as a row's start tells one from another.
std::string RowStart(const Place& place, const std::string& value) {
    return place.first + place.second + value.substr(0, 16);
}

// What a salvage keeps of them: for each place its newest whole row, as far as nothing puts it in
// doubt, and the places kept in doubt.
Gathered::Remains Kept(const StorePages& pages) {
    Gathered gathered;
    gathered.AddNames(pages.named);
    gathered.AddRows(pages.rows);
    return std::move(gathered).Finish(false);
}

Entries RowsOf(const StorePages& pages) {
    Gathered::Remains kept = Kept(pages);
    Entries rows;
    for (auto& [place, value] : kept.rows) {
        if (!kept.older.contains(place)) {
            rows.emplace(place, std::move(value));
        }
    }
    return rows;
}

std::set<Place> Named(const StorePages& found) {
    std::set<Place> places;
    for (const auto& [place, rowids] : found.named) {
        places.insert(place);
    }
    return places;
}

std::set<Place> PlacesOf(const Entries& entries) {
    std::set<Place> places;
    for (const auto& [place, value] : entries) {
        places.insert(place);
    }
    return places;
}

// Where each page of the kind begins, after page 1.
std::vector<size_t> PagesOfKind(const std::string& store, uint8_t kind, size_t pageSize = kPage) {
    std::vector<size_t> pages;
    for (size_t at = pageSize; at < store.size(); at += pageSize) {
        if (static_cast<uint8_t>(store[at]) == kind) {
            pages.push_back(at);
        }
    }
    return pages;
}

size_t FirstPage(const std::string& store, uint8_t kind) {
    const std::vector<size_t> pages = PagesOfKind(store, kind);
    EXPECT_THAT(pages, testing::Not(testing::IsEmpty())) << "no page of kind " << int{kind};
    return pages.empty() ? 0 : pages.front();
}

void ZeroPage(std::string& bytes, size_t at, size_t pageSize = kPage) {
    bytes.replace(at, pageSize, pageSize, '\0');
}

// What SQLite reads of a store, up to where it meets damage.
Entries ScanBySqlite(sqlite3* connection) {
    Entries entries;
    try {
        Statement scan(connection, "SELECT section, key, value FROM entries");
        while (scan.Run()) {
            entries[{scan.Column(0), scan.Column(1)}] = scan.Column(2);
        }
    } catch (const Failure&) {
    }
    return entries;
}

// Of the bytes of a file and its log.
Entries ReadBySqlite(std::string_view store, std::string_view log) {
    const TempDir copy;
    const std::string file = copy.Path() + "/marrowfen.db";
    ReplaceFile(file, store);
    if (!log.empty()) {
        ReplaceFile(file + "-wal", log);
    }
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    const Connection connection(raw, sqlite3_close);
    return ScanBySqlite(raw);
}

// Of the pages laid out for it, which must never give more than the file holds.
Entries ReadImageBySqlite(std::string image) {
    sqlite3* raw = nullptr;
    sqlite3_open(":memory:", &raw);
    const Connection connection(raw, sqlite3_close);
    const auto size = static_cast<sqlite3_int64>(image.size());
    sqlite3_deserialize(raw, "main", reinterpret_cast<unsigned char*>(image.data()), size, size,
                        SQLITE_DESERIALIZE_READONLY);
    return ScanBySqlite(raw);
}

class StorePagesTest : public testing::Test {
protected:
    std::string Store() const { return TryReadFile(File()).value_or(""); }
    std::string Log() const { return TryReadFile(File() + "-wal").value_or(""); }
    // Past the pages that the store counts, where SQLite does not look.
    void AppendToStore(std::string_view bytes) const { ReplaceFile(File(), Store().append(bytes)); }

    // Straight to the file, as the game writes: the entries replace those at their places, in one
    // transaction after the statements. The log can be left unmerged.
    void Write(const std::string& sql, const Entries& entries = {}, bool keepsLog = false) const {
        const Connection connection = Open(keepsLog);
        Execute(connection.get(), ("BEGIN;" + sql).c_str());
        for (const auto& [place, value] : entries) {
            Statement(connection.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?, ?)",
                      {place.first, place.second, value})
                .Run();
        }
        Execute(connection.get(), "COMMIT");
    }

    // In the log's mode, as the game keeps it; the page's end may be reserved.
    void StoreAsTheGameDoes(int pageSize = kPage, int reserved = 0) const {
        {
            Connection connection = Open(false);
            sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_RESERVE_BYTES, &reserved);
            Execute(
                connection.get(),
                fmt::format("PRAGMA page_size = {}; PRAGMA journal_mode = WAL;", pageSize).c_str());
        }
        Write(kCreateEntries, GameEntries());
    }

    // The save's long text in frames of the log of their own, then a later write after them.
    struct LoggedSave {
        // Where the save's frames lie in the log.
        size_t saveFrom = 0;
        size_t saveTo = 0;
        std::string store;
        std::string log;
        Entries latest;
    };
    LoggedSave LogSaveAndALaterWrite() const {
        LoggedSave logged{.saveFrom = Log().size()};
        Write("", {{kSave, std::string(60'000, 't')}}, true);
        logged.saveTo = Log().size();
        Write("", {{{"preferences", "Later"}, "after the save"}}, true);
        logged.store = Store();
        logged.log = Log();
        logged.latest = ReadBySqlite(logged.store, logged.log);
        return logged;
    }

    TempDir folder;

private:
    std::string File() const { return folder.Path() + "/marrowfen.db"; }

    Connection Open(bool keepsLog) const {
        sqlite3* raw = nullptr;
        sqlite3_open(File().c_str(), &raw);
        Connection connection(raw, sqlite3_close);
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keepsLog ? 1 : 0, nullptr);
        return connection;
    }
};

TEST_F(StorePagesTest, ReadsWhatSqliteReadsOfAWholeStore) {
    // Later writes, left in the log: the last one a longer save that needs pages the file lacks.
    const auto writeToTheLog = [&] {
        StoreAsTheGameDoes();
        Write("DELETE FROM entries WHERE key = 'Task07'",
              {{{"preferences", "CurMapID"}, "3"}, {{"preferences", "Late"}, "in the log"}}, true);
        Write("", {{kSave, std::string(60'000, 't')}}, true);
    };
    struct Case {
        const char* store;
        std::function<void()> make;
        std::function<std::string(std::string)> log;
        // Which of the writes SQLite sees.
        std::string mapId;
        char saveMark;
    };
    const auto noLog = [](const std::string&) { return ""s; };
    const auto wholeLog = [](std::string log) { return log; };
    const std::vector<Case> cases{
        {"with its log merged", [&] { StoreAsTheGameDoes(); }, noLog, "2", 's'},
        {"of 1 KiB pages, with bytes reserved at their ends", [&] { StoreAsTheGameDoes(1024, 32); },
         noLog, "2", 's'},
        {"of 64 KiB pages, a size that its header writes as 1", [&] { StoreAsTheGameDoes(65'536); },
         noLog, "2", 's'},
        {"of 512-byte pages, with values of every length up to three pages, written in two turns",
         [&] {
             StoreAsTheGameDoes(512);
             // The second turn's keys go between the first's, and the index pages that they split
             // keep stale bytes between their pointers and their cells.
             for (const int turn : {0, 1}) {
                 Entries lengths;
                 for (int length = turn; length <= 3 * 512; length += 2) {
                     lengths[{"lengths", fmt::format("{:04}", length)}] = std::string(length, 'x');
                 }
                 Write("", lengths);
             }
         },
         noLog, "2", 's'},
        {"with the old table's pages, left as they were, on the freelist",
         [&] {
             StoreAsTheGameDoes();
             Write(
                 "PRAGMA secure_delete = OFF; CREATE TABLE old (section, key, value);"
                 "INSERT INTO old SELECT 'old', key, value FROM entries; DROP TABLE old;");
             ASSERT_NE(Store().find("oldCurMapID2"), std::string::npos) << "the old rows remain";
         },
         noLog, "2", 's'},
        {"with an older copy of a replaced entry's leaf past its end",
         [&] {
             StoreAsTheGameDoes();
             const std::string old = Store();
             Write("", {{{"preferences", "CurMapID"}, "3"}});
             AppendToStore(old.substr(old.find("preferencesCurMapID2") / kPage * kPage, kPage));
         },
         noLog, "3", 's'},
        {"with commits in its log", writeToTheLog, wholeLog, "3", 't'},
        {"with the last commit's frame cut from its log", writeToTheLog,
         [](const std::string& log) { return log.substr(0, log.size() - kFrame); }, "3", 's'},
        {"with the last commit's frame spoilt in its log", writeToTheLog,
         [](std::string log) {
             log[log.size() - 1] ^= 1;
             return log;
         },
         "3", 's'},
    };
    for (const Case& read : cases) {
        SCOPED_TRACE(read.store);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        read.make();
        const std::string store = Store();
        const std::string log = read.log(Log());
        const Entries expected = ReadBySqlite(store, log);
        ASSERT_EQ(expected.at({"preferences", "CurMapID"}), read.mapId);
        ASSERT_EQ(expected.at(kSave).front(), read.saveMark);

        const StorePages found = ReadStorePages(store, ReadStoreLog(log));
        EXPECT_EQ(RowsOf(found), expected);
        EXPECT_EQ(Named(found), PlacesOf(expected));
        EXPECT_FALSE(found.isLogSpoilt);
    }
}

// SQLite stops at a spoilt frame and reads the store as it was before; the commits after it are
// still read, and what the spoilt frame held, or may have held, is named but never taken for sure.
TEST_F(StorePagesTest, ASpoiltFrameOfTheLogHidesNoLaterCommit) {
    StoreAsTheGameDoes();
    Write("DELETE FROM entries WHERE key = 'Task07'",
          {{{"preferences", "CurMapID"}, "3"}, {{"preferences", "Late"}, "in the log"}}, true);
    const auto [saveFrom, saveTo, store, whole, latest] = LogSaveAndALaterWrite();
    struct Case {
        const char* spoilt;
        size_t at;
        // A bit flipped, or the whole frame zeroed, so that it does not even say its page.
        size_t zeroed;
        bool isSaveRead;
    };
    const std::vector<Case> cases{
        {"the first frame's page", 32 + kFrame - 1, 0, true},
        {"the first frame's checksum", 32 + 16, 0, true},
        {"the first frame, zeroed", 32, kFrame, true},
        {"a page of the save's text", (saveFrom + saveTo) / 2, 0, false},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.spoilt);
        std::string log = whole;
        if (spoilt.zeroed > 0) {
            log.replace(spoilt.at, spoilt.zeroed, spoilt.zeroed, '\0');
        } else {
            log[spoilt.at] = static_cast<char>(log[spoilt.at] ^ 1);
        }
        ASSERT_NE(ReadBySqlite(store, log), latest) << "SQLite goes back to an earlier commit";
        EXPECT_TRUE(ReadStoreLog(log).isFrameSpoilt);

        const StorePages found = ReadStorePages(store, ReadStoreLog(log));
        EXPECT_TRUE(found.isLogSpoilt);
        const Entries rows = RowsOf(found);
        for (const auto& [place, value] : latest) {
            EXPECT_TRUE(found.named.contains(place)) << place.second;
            EXPECT_EQ(rows.contains(place) ? rows.at(place) : value, value) << place.second;
        }
        EXPECT_EQ(rows.at({"preferences", "Later"}), "after the save");
        EXPECT_EQ(rows.contains(kSave), spoilt.isSaveRead);
        EXPECT_NE(Kept(found).older.contains(kSave), spoilt.isSaveRead)
            << "what the spoilt frame held is doubtful";
    }
    EXPECT_FALSE(ReadStoreLog(whole).isFrameSpoilt);
}

// Garbage across the boundary of two frames, their salts untouched, leaves the second frame's page
// number and commit size for no checksum to vouch for: neither sizes what is read of the store.
TEST_F(StorePagesTest, NoNumberOfAFrameThatCannotBeCheckedSizesTheStore) {
    StoreAsTheGameDoes();
    const auto [saveFrom, saveTo, store, whole, latest] = LogSaveAndALaterWrite();
    ASSERT_EQ(saveFrom, 0U) << "the save's frames are the log's first";
    // Between two frames of the save's text, with the bytes before it the first frame's.
    const size_t boundary = kLogHeader + (saveTo - kLogHeader) / kFrame / 2 * kFrame;
    constexpr size_t kGarbageBefore = 16;
    const auto storePages = static_cast<uint32_t>(store.size() / kPage);
    const struct {
        const char* number;
        uint32_t page;
    } cases[] = {
        {"a page number of 0xF0000001", 0xF000'0001},
        {"a page number some 260,000 pages past the store's end", storePages + 260'000},
    };
    for (const auto& [number, page] : cases) {
        SCOPED_TRACE(number);
        std::string log = whole;
        log.replace(boundary - kGarbageBefore, kGarbageBefore, kGarbageBefore, '\xA5');
        // The commit size is garbage too, and as large.
        PutBigEndian(log, boundary, page);
        PutBigEndian(log, boundary + 4, page);
        const StoreLog read = ReadStoreLog(log, store.size());
        EXPECT_TRUE(read.isFrameSpoilt);
        EXPECT_LE(StoreImage(store, read).size(), store.size() + log.size());

        const StorePages found = ReadStorePages(store, read);
        const Entries rows = RowsOf(found);
        for (const auto& [place, value] : latest) {
            EXPECT_TRUE(found.named.contains(place)) << place.second;
            EXPECT_EQ(rows.contains(place) ? rows.at(place) : value, value) << place.second;
        }
        EXPECT_EQ(rows.at({"preferences", "Later"}), "after the save");
        EXPECT_TRUE(Kept(found).older.contains(kSave)) << "what the spoilt frames held is doubtful";
    }
}

TEST_F(StorePagesTest, FindsTheRowsThatSqliteCannotReach) {
    StoreAsTheGameDoes();
    const std::string store = Store();
    const Entries entries = GameEntries();
    const size_t leaf = FirstPage(store, kTableLeaf);
    const size_t interior = FirstPage(store, kTableInterior);
    const size_t index = FirstPage(store, kIndexLeaf);
    const size_t middleOfSave = store.find("MIDDLE") / kPage * kPage;
    std::set<Place> onLeaf;
    for (const auto& [place, value] : entries) {
        if (store.substr(leaf, kPage).find(RowStart(place, value)) != std::string::npos) {
            onLeaf.insert(place);
        }
    }
    ASSERT_THAT(onLeaf, testing::SizeIs(testing::AllOf(testing::Gt(0U), testing::Lt(60U))));
    // The index is lost too, so that only the save's own cell can still name it.
    const auto spoilSavesChain = [&](uint32_t next) {
        return [&, next](std::string& bytes) {
            PutBigEndian(bytes, middleOfSave, next);
            ZeroPage(bytes, index);
        };
    };

    struct Case {
        const char* damage;
        std::function<void(std::string&)> spoil;
        std::set<Place> lost;
    };
    const std::vector<Case> cases{
        {"a table leaf that counts one cell fewer",
         [&](std::string& bytes) {
             PutBigEndian(bytes, leaf + 3, BigEndianAt(bytes, leaf + 3, 2) - 1, 2);
         },
         {}},
        {"a table leaf whose content start and pointer array are zeroed",
         [&](std::string& bytes) {
             const size_t end = 8 + 2 * static_cast<uint8_t>(bytes[leaf + 4]);
             bytes.replace(leaf + 5, end - 5, end - 5, '\0');
         },
         {}},
        {"the table's interior page zeroed",
         [&](std::string& bytes) { ZeroPage(bytes, interior); },
         {}},
        {"a table leaf zeroed", [&](std::string& bytes) { ZeroPage(bytes, leaf); }, onLeaf},
        {"an overflow page that points beyond the file", spoilSavesChain(0x7FFF'FFFF), {kSave}},
        {"an overflow page that points at itself",
         spoilSavesChain(static_cast<uint32_t>(middleOfSave / kPage + 1)),
         {kSave}},
        {"an overflow page that ends the chain early", spoilSavesChain(0), {kSave}},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        std::string bytes = store;
        damaged.spoil(bytes);
        ASSERT_NE(ReadBySqlite(bytes, ""), entries) << "SQLite alone reads it all";

        Entries expected = entries;
        for (const Place& place : damaged.lost) {
            expected.erase(place);
        }
        const StorePages found = ReadStorePages(bytes, {});
        EXPECT_EQ(RowsOf(found), expected);
        EXPECT_EQ(Named(found), PlacesOf(entries));
    }
}

// SQLite ignores a log whose header is spoilt; the frames behind it still say their page size, by
// the checksums that go on from the header's, and their salts.
TEST_F(StorePagesTest, ALogWithASpoiltHeaderIsReadByItsFrames) {
    StoreAsTheGameDoes();
    Write("", {{{"preferences", "Late"}, "in the log"}, {kSave, std::string(9'000, 't')}}, true);
    const std::string store = Store();
    const std::string whole = Log();
    const Entries latest = ReadBySqlite(store, whole);
    ASSERT_EQ(latest.at({"preferences", "Late"}), "in the log");
    struct Case {
        const char* spoilt;
        std::function<void(std::string&)> spoil;
        // When the checksum that the first frame goes on from is lost, that frame cannot be told
        // for whole.
        bool isFirstFrameDoubtful = false;
    };
    const std::vector<Case> cases{
        {"its page size", [](std::string& log) { log[10] ^= 0x01; }},
        {"its byte order", [](std::string& log) { log[3] ^= 0x01; }},
        {"a salt", [](std::string& log) { log[17] ^= 0x40; }},
        {"its checksum", [](std::string& log) { log[31] ^= 0x08; }},
        {"its page size, with a checksum made to fit",
         [&](std::string& log) {
             PutBigEndian(log, 8, 8192);
             FitLogHeaderChecksum(log);
         },
         true},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.spoilt);
        std::string log = whole;
        spoilt.spoil(log);
        ASSERT_NE(ReadBySqlite(store, log), latest) << "SQLite reads none of the log";

        const StoreLog read = ReadStoreLog(log);
        EXPECT_TRUE(read.isHeaderSpoilt);
        EXPECT_EQ(read.isFrameSpoilt, spoilt.isFirstFrameDoubtful);
        EXPECT_EQ(read.IsDoubtful(BigEndianAt(log, 32)), spoilt.isFirstFrameDoubtful);
        EXPECT_TRUE(read.Damage());
        EXPECT_EQ(read.images, ReadStoreLog(whole).images);
        EXPECT_EQ(RowsOf(ReadStorePages(store, ReadStoreLog(log))), latest);
    }
    const StoreLog read = ReadStoreLog(whole);
    EXPECT_FALSE(read.Damage());
    EXPECT_EQ(read.mark, static_cast<uint32_t>(BigEndianAt(whole, 16)));
}

// The header's page size and reserved bytes are taken from what the pages bear, as is the
// freelist only where its pages could be one.
TEST_F(StorePagesTest, ThePagesAreReadAsTheyAreLaidOutWhateverTheHeaderSays) {
    struct Case {
        const char* header;
        int pageSize;
        int reserved;
        std::function<void(std::string&)> spoil;
    };
    const auto pageSize = [](uint32_t size) {
        return [size](std::string& bytes) { PutBigEndian(bytes, 16, size, 2); };
    };
    const auto reserved = [](char bytes) {
        return [bytes](std::string& store) { store[20] = bytes; };
    };
    const std::vector<Case> cases{
        {"a page size of 8192", kPage, 0, pageSize(8192)},
        {"a page size of 512", kPage, 0, pageSize(512)},
        {"the largest page size", kPage, 0, pageSize(1)},
        {"a byte reserved at the end of each page", kPage, 0, reserved(1)},
        {"32 bytes reserved", kPage, 0, reserved(32)},
        {"no bytes reserved, of 1 KiB pages with 32 reserved", 1024, 32, reserved(0)},
        {"a page size of 4096, of 1 KiB pages", 1024, 32, pageSize(4096)},
        {"a freelist that begins on the table's interior page", kPage, 0,
         [](std::string& bytes) {
             PutBigEndian(bytes, 32,
                          static_cast<uint32_t>(FirstPage(bytes, kTableInterior) / kPage + 1));
         }},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.header);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        StoreAsTheGameDoes(spoilt.pageSize, spoilt.reserved);
        std::string store = Store();
        spoilt.spoil(store);
        const StorePages found = ReadStorePages(store, {});
        EXPECT_EQ(RowsOf(found), GameEntries());
        EXPECT_EQ(Named(found), PlacesOf(GameEntries()));
    }
}

// A row whose latest cell is spoilt, while an older cell of its place is whole where no page of
// the trees counts it: the index still names the newer row, so the older is kept in doubt.
TEST_F(StorePagesTest, AnOlderCellIsKeptInDoubtWhileANewerRowIsNamed) {
    StoreAsTheGameDoes();
    const Place mapId{"preferences", "CurMapID"};
    const std::string old = Store();
    Write("", {{mapId, "3"}});
    AppendToStore(old.substr(old.find("preferencesCurMapID2") / kPage * kPage, kPage));
    std::string store = Store();
    // The newer cell's record header, which says how long its columns are.
    store[store.find("preferencesCurMapID3") - 4] = '\x7f';
    const Gathered::Remains kept = Kept(ReadStorePages(store, {}));
    EXPECT_EQ(kept.rows.at(mapId), "2");
    EXPECT_THAT(kept.older, testing::ElementsAre(mapId));
    EXPECT_THAT(kept.unreadable, testing::IsEmpty());
}

// A spoilt page number that leads one overflow chain into another's: either value may read whole,
// and neither can be trusted.
TEST_F(StorePagesTest, RowsWhoseChainsMeetAreDoubtful) {
    StoreAsTheGameDoes();
    const Place previous{"save", "SaveData.previous"};
    Write("", {{previous, std::string(60'000, 'p')}});
    std::string store = Store();
    const size_t middleOfSave = store.find("MIDDLE") / kPage * kPage;
    const size_t intoPrevious = store.find(std::string(kPage - 8, 'p')) / kPage * kPage;
    PutBigEndian(store, middleOfSave, static_cast<uint32_t>(intoPrevious / kPage + 1));
    ASSERT_EQ(ReadBySqlite(store, "").at(kSave).size(), GameEntries().at(kSave).size())
        << "SQLite reads the save whole, and wrong";

    const StorePages found = ReadStorePages(store, {});
    EXPECT_FALSE(RowsOf(found).contains(kSave));
    EXPECT_FALSE(RowsOf(found).contains(previous));
    EXPECT_THAT(Kept(found).older, testing::ElementsAre(kSave, previous));
}

TEST_F(StorePagesTest, TheKeyIndexNamesTheEntriesOfEveryLostLeaf) {
    constexpr size_t kSmallPage = 1024;
    StoreAsTheGameDoes(kSmallPage, 32);
    std::string store = Store();
    ASSERT_THAT(PagesOfKind(store, kIndexInterior, kSmallPage), testing::Not(testing::IsEmpty()))
        << "the index needs pages of its own below its root";
    // Each row's own, as the index points at it.
    std::map<Place, std::set<int64_t>> rowids;
    for (const StorePages::Row& row : ReadStorePages(store, {}).rows) {
        rowids[{row.section, row.key}] = {row.rowid};
    }
    for (const size_t leaf : PagesOfKind(store, kTableLeaf, kSmallPage)) {
        ZeroPage(store, leaf, kSmallPage);
    }
    const StorePages found = ReadStorePages(store, {});
    EXPECT_THAT(found.rows, testing::IsEmpty());
    EXPECT_EQ(Named(found), PlacesOf(GameEntries()));
    EXPECT_EQ(found.named, rowids);
}

TEST_F(StorePagesTest, AStoreCutShortGivesTheRowsWhollyBeforeTheCut) {
    StoreAsTheGameDoes();
    const std::string store = Store();
    const Entries entries = GameEntries();
    std::vector<size_t> lengths;
    for (size_t length = 0; length <= store.size(); length += length < kPage ? 97 : 1021) {
        lengths.push_back(length);
    }
    // Within the topmost cell of a page, which ends where the page does.
    for (const size_t leaf : PagesOfKind(store, kTableLeaf)) {
        lengths.push_back(leaf + kPage - 2);
    }
    for (const size_t length : lengths) {
        SCOPED_TRACE(length);
        const std::string_view kept = std::string_view(store).substr(0, length);
        const StorePages found = ReadStorePages(kept, {});
        const Entries rows = RowsOf(found);
        for (const auto& [place, value] : rows) {
            EXPECT_EQ(value, entries.at(place));
        }
        EXPECT_THAT(Named(found), testing::IsSubsetOf(PlacesOf(entries)));
        for (const auto& [place, value] : ReadImageBySqlite(StoreImage(kept, {}))) {
            EXPECT_TRUE(entries.contains(place) && entries.at(place) == value)
                << place.second << ", as SQLite reads it from a page cut short";
        }
        // Shorter values might be mistaken for an index's bytes.
        for (const auto& [place, value] : entries) {
            if (value.size() >= 8 &&
                kept.find(place.first + place.second + value) != std::string_view::npos) {
                EXPECT_TRUE(rows.contains(place)) << place.second;
            }
        }
    }
    EXPECT_EQ(RowsOf(ReadStorePages(store, {})), entries);
}

TEST_F(StorePagesTest, GarbageGivesNothingAndNoTrouble) {
    std::mt19937 random(7);
    const auto garbage = [&random](size_t length) {
        std::string bytes(length, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random());
        }
        return bytes;
    };
    // Every page of a kind that is read for cells.
    std::string pages = garbage(16 * kPage);
    for (size_t at = 0; at < pages.size(); at += kPage) {
        pages[at] =
            static_cast<char>(std::array{kTableLeaf, kIndexLeaf, kIndexInterior}[at / kPage % 3]);
    }
    for (const std::string& store : {""s, garbage(100), garbage(3 * kPage + 5), pages}) {
        const StorePages found = ReadStorePages(store, ReadStoreLog(garbage(kFrame + 32)));
        EXPECT_THAT(found.rows, testing::IsEmpty());
        EXPECT_THAT(Named(found), testing::IsEmpty());
    }

    StoreAsTheGameDoes();
    Write("", {{{"preferences", "Late"}, "in the log"}}, true);
    const std::string store = Store();
    const std::string log = Log();
    // Whatever a few spoilt bytes make of them, they are read within bounds, as the sanitizers'
    // build checks.
    for (int round = 0; round < 200; ++round) {
        std::string bytes = store;
        std::string logBytes = log;
        for (std::string* spoilt : {&bytes, &logBytes}) {
            for (int change = 0; change < 8; ++change) {
                (*spoilt)[random() % spoilt->size()] = static_cast<char>(random());
            }
        }
        const StorePages found = ReadStorePages(bytes, ReadStoreLog(logBytes));
        for (const StorePages::Row& row : found.rows) {
            EXPECT_TRUE(Named(found).contains({row.section, row.key}));
        }
    }
}

}  // namespace
}  // namespace marrowfen
