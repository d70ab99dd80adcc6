// Whatever the stored save or the server says, the game goes on.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "data/game_data_manager.h"
#include "data/save/save_file.h"
#include "data/save/save_json.h"
#include "endurance/endurance_test.h"
#include "endurance/mutation.h"
#include "engine/base/files.h"
#include "engine/http/http_client.h"
#include "engine/storage/big_endian.h"
#include "engine/storage/database.h"
#include "engine/storage/save_store.h"
#include "services/network/ad_setting_requests.h"
#include "services/network/network_manager.h"
#include "support/file_size_limit.h"
#include "support/log_header.h"
#include "support/test_disk.h"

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
// is counted lost and the player is to be told. A start that refuses, or a salvage that cannot
// finish on a full disk, leaves the file and its log as they were.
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

    // What the damage of a round did, besides its bytes.
    struct Damaged {
        std::string what;
        // Damage to the log that leaves no commit after it leaves what a kill at an earlier moment
        // would have, and cannot be told from it: the entries are those that SQLite reads.
        bool isEarlierMoment = false;
        // Nothing is left that could be told from a new store.
        bool isNewStore = false;
        // Only a byte of the store's header was changed, and every entry is still in its pages.
        bool isHeaderOnly = false;
        // The log still holds a commit, which a salvage can take back.
        bool logHoldsCommits = false;
    };

    static constexpr int kPage = 4096;
    static constexpr int kActions = 20;
    static constexpr size_t kLogHeader = 32;
    static constexpr size_t kFrameHeader = 24;
    static constexpr size_t kFrame = kFrameHeader + kPage;
    static constexpr size_t kStoreHeaderBytes = 100;
    static constexpr std::string_view kStoreHeader{"SQLite format 3\0", 16};
    // Where the log's header keeps its page size.
    static constexpr size_t kLogPageSizeAt = 8;
    // Where a frame's header says the store's size in pages once it is committed: 0 for no commit.
    static constexpr size_t kCommitSizeAt = 4;
    // Enough to move a frame's page a gigabyte's worth of pages past the store's end.
    static constexpr int kFarPages = 300'000;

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

    // The frames of a log that end a commit, by number, as the log was written.
    static std::vector<size_t> CommitFrames(std::string_view log) {
        std::vector<size_t> commits;
        for (size_t at = kLogHeader; at + kFrame <= log.size(); at += kFrame) {
            if (log.substr(at + kCommitSizeAt, 4) != std::string(4, '\0')) {
                commits.push_back((at - kLogHeader) / kFrame);
            }
        }
        return commits;
    }

    Damaged Damage(Store& store) {
        Damaged damaged{.logHoldsCommits = !CommitFrames(store.log).empty()};
        if (!store.log.empty()) {
            const int kind = random.Range(0, 12);
            if (kind < 4) {
                damaged.what = "the log's " + DamageLog(store.log, damaged);
                return damaged;
            }
            if (kind == 4) {
                damaged.what = LoseStoreHeader(store.bytes) + ", and the log's " +
                               DamageLog(store.log, damaged);
                return damaged;
            }
        }
        damaged.what = DamageStore(store, damaged);
        return damaged;
    }

    // Says what it did.
    std::string DamageStore(Store& store, Damaged& damaged) {
        std::string& bytes = store.bytes;
        const int pages = static_cast<int>(bytes.size()) / kPage;
        const auto page = [&] { return static_cast<size_t>(random.Range(0, pages)) * kPage; };
        const size_t at = page();
        switch (random.Range(0, 8)) {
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
                switch (random.Range(0, 3)) {
                    case 0: bytes.resize(at); break;
                    case 1: bytes.resize(random.Range(0, pages * kPage)); break;
                    default:
                        bytes.resize(random.Range(0, static_cast<int>(kStoreHeaderBytes) + 1));
                        break;
                }
                damaged.isNewStore = bytes.empty() && store.log.empty();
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
            case 6: {
                damaged.isHeaderOnly = true;
                return DamageStoreHeader(bytes);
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

    // One byte of the header that the file's first page begins with.
    std::string DamageStoreHeader(std::string& bytes) {
        const size_t at = random.Range(0, static_cast<int>(kStoreHeaderBytes));
        const auto before = static_cast<uint8_t>(bytes[at]);
        uint8_t after = 0;
        switch (random.Range(0, 4)) {
            case 0: after = before ^ (1U << random.Range(0, 8)); break;
            case 1: after = 0; break;
            case 2: after = 0xFF; break;
            default: after = random.Range(0, 256); break;
        }
        bytes[at] = static_cast<char>(after);
        return fmt::format("byte {} of the store's header made {:#04x} from {:#04x}", at, after,
                           before);
    }

    // So that it is no store at all by its own bytes: what is left to read is in the log.
    std::string LoseStoreHeader(std::string& bytes) {
        if (random.Range(0, 2) == 0) {
            bytes.resize(random.Range(1, static_cast<int>(kStoreHeader.size())));
            return fmt::format("the store cut short at {}", bytes.size());
        }
        bytes.replace(0, kStoreHeader.size(), kStoreHeader.size(), '\0');
        return "the store's first 16 bytes zeroed";
    }

    std::string DamageLog(std::string& log, Damaged& damaged) {
        const int frames = static_cast<int>((log.size() - kLogHeader) / kFrame);
        const size_t frame = random.Range(0, frames);
        const size_t at = kLogHeader + frame * kFrame;
        const std::vector<size_t> commits = CommitFrames(log);
        damaged.isEarlierMoment =
            std::ranges::none_of(commits, [&](size_t c) { return c > frame; });
        // A spoilt frame may spoil the checksum that the next one goes on from.
        damaged.logHoldsCommits =
            std::ranges::any_of(commits, [&](size_t c) { return c < frame || c > frame + 1; });
        const auto cut = [&](size_t length) {
            log.resize(std::min(length, log.size()));
            damaged.isEarlierMoment = true;
            damaged.logHoldsCommits = std::ranges::any_of(
                commits, [&](size_t c) { return kLogHeader + (c + 1) * kFrame <= log.size(); });
            return fmt::format("cut short at {}", log.size());
        };
        switch (random.Range(0, 6)) {
            case 0: return cut(random.Range(0, static_cast<int>(log.size()) + 1));
            // Inside its header or one of its first frames.
            case 1: return cut(random.Range(0, static_cast<int>(kLogHeader + 2 * kFrame) + 1));
            case 2: {
                log.replace(at, kFrame, kFrame, '\0');
                return fmt::format("frame at {} zeroed", at);
            }
            case 3: {
                const size_t start = at + random.Range(0, static_cast<int>(kFrame));
                log[start] = static_cast<char>(log[start] ^ (1 << random.Range(0, 8)));
                return fmt::format("a bit of the frame at {}, byte {}, flipped", at, start - at);
            }
            case 4: return GarbageAcrossFrames(log, damaged);
            default: {
                // Its frames are whole: they are damage, never an earlier moment.
                damaged.isEarlierMoment = false;
                damaged.logHoldsCommits = !commits.empty();
                return DamageLogHeader(log);
            }
        }
    }

    // Over the end of one frame's page and the next frame's page number and commit size, up to its
    // salts: numbers that no checksum can check, since the checksum they go on from is spoilt.
    std::string GarbageAcrossFrames(std::string& log, Damaged& damaged) {
        const int frames = static_cast<int>((log.size() - kLogHeader) / kFrame);
        if (frames < 2) {
            return "nothing, with no two frames";
        }
        const auto next = static_cast<size_t>(random.Range(1, frames));
        const size_t boundary = kLogHeader + next * kFrame;
        const auto before = static_cast<size_t>(random.Range(1, 65));
        for (size_t at = boundary - before; at < boundary; ++at) {
            log[at] = static_cast<char>(log[at] ^ random.Range(1, 256));
        }
        for (const size_t at : {boundary, boundary + kCommitSizeAt}) {
            switch (random.Range(0, 3)) {
                case 0: break;
                case 1: PutBigEndian(log, at, AnyNumber()); break;
                default:
                    PutBigEndian(
                        log, at,
                        BigEndianAt(log, at) + static_cast<uint32_t>(random.Range(1, kFarPages)));
                    break;
            }
        }
        // The frame after the spoilt one is taken for a commit by its numbers alone.
        const uint32_t page = BigEndianAt(log, boundary);
        const uint32_t size = BigEndianAt(log, boundary + kCommitSizeAt);
        const std::vector<size_t> commits = CommitFrames(log);
        damaged.isEarlierMoment = (page == 0 || size == 0) &&
                                  std::ranges::none_of(commits, [&](size_t c) { return c > next; });
        damaged.logHoldsCommits =
            std::ranges::any_of(commits, [&](size_t c) { return c + 1 < next || c > next; });
        return fmt::format(
            "{} bytes of garbage before the frame at {}, which now names page {:#x} and size {:#x}",
            before, boundary, page, size);
    }

    // Of all 32 bits.
    uint32_t AnyNumber() {
        constexpr int kHalf = 1 << 16;
        return static_cast<uint32_t>(random.Range(0, kHalf)) << 16U |
               static_cast<uint32_t>(random.Range(0, kHalf));
    }

    // A byte of it, or its page size, with a checksum that fits.
    std::string DamageLogHeader(std::string& log) {
        if (random.Range(0, 3) == 0) {
            const uint32_t size = 512U << random.Range(0, 8);
            const uint32_t changed = size == kPage ? 65536 : size;
            PutBigEndian(log, kLogPageSizeAt, changed);
            FitLogHeaderChecksum(log);
            return fmt::format("header says pages of {} bytes, with its checksum to match",
                               changed);
        }
        const size_t at = random.Range(0, static_cast<int>(kLogHeader));
        const auto before = static_cast<uint8_t>(log[at]);
        const uint8_t after =
            random.Range(0, 2) == 0 ? before ^ (1U << random.Range(0, 8)) : random.Range(0, 256);
        log[at] = static_cast<char>(after);
        return fmt::format("header's byte {} made {:#04x} from {:#04x}", at, after, before);
    }

    // Where the damage wrote bytes of its own into the store or its log.
    class DamagedBytes {
    public:
        DamagedBytes(std::string_view pristine, std::string_view damaged)
            : _damaged(damaged), _isChanged(damaged.size()) {
            for (size_t at = 0; at < damaged.size(); ++at) {
                _isChanged[at] = at >= pristine.size() || pristine[at] != damaged[at];
                if (_isChanged[at]) {
                    _changed.push_back(at);
                }
            }
        }

        // How long a start of `piece` the damage wrote, byte for byte, at offsets that it changed.
        size_t LongestStartOf(std::string_view piece) const {
            size_t longest = 0;
            for (const size_t at : _changed) {
                size_t length = 0;
                while (length < piece.size() && at + length < _damaged.size() &&
                       _isChanged[at + length] && _damaged[at + length] == piece[length]) {
                    ++length;
                }
                longest = std::max(longest, length);
                if (longest == piece.size()) {
                    break;
                }
            }
            return longest;
        }

    private:
        std::string_view _damaged;
        std::vector<bool> _isChanged;
        std::vector<size_t> _changed;
    };

    // Whether every run of bytes by which the value differs was written by the damage where it
    // lies, in the file or in the log: which nothing can tell from a value of the player's. A run
    // may cross from one page to another, so it may be found in pieces.
    static bool IsChangedInPlace(std::string_view now, std::string_view value,
                                 const std::array<DamagedBytes, 2>& damage) {
        if (now.size() != value.size()) {
            return false;
        }
        for (size_t at = 0; at < now.size();) {
            if (now[at] == value[at]) {
                ++at;
                continue;
            }
            size_t end = at;
            while (end < now.size() && now[end] != value[end]) {
                ++end;
            }
            while (at < end) {
                const std::string_view piece = now.substr(at, end - at);
                const size_t found =
                    std::max(damage[0].LongestStartOf(piece), damage[1].LongestStartOf(piece));
                if (found == 0) {
                    return false;
                }
                at += found;
            }
        }
        return true;
    }

    // What became of a value, for the message of a check.
    static std::string Difference(const std::optional<std::string>& now, std::string_view value) {
        if (!now) {
            return "it is gone";
        }
        if (now->size() != value.size()) {
            return fmt::format("it has {} bytes instead of {}", now->size(), value.size());
        }
        size_t first = value.size();
        size_t count = 0;
        for (size_t i = value.size(); i > 0; --i) {
            if ((*now)[i - 1] != value[i - 1]) {
                first = i - 1;
                ++count;
            }
        }
        return fmt::format("{} of its {} bytes differ, from byte {}", count, value.size(), first);
    }

    // Each entry is there with its value, or changed in place by the damage, or counted lost and
    // told. Says whether every entry is there as it was, and whether the player is to be told.
    std::pair<bool, bool> CheckEntries(const Entries& before, const Store& pristine,
                                       const Store& store) {
        std::optional<Database::Salvage> salvage = Shared<Database>().TakeSalvage();
        const bool isTold = Shared<Database>().HasUntoldLoss();
        const std::array damage{DamagedBytes(pristine.bytes, store.bytes),
                                DamagedBytes(pristine.log, store.log)};
        bool isAllThere = true;
        for (const auto& [place, value] : before) {
            const std::string name = place.first + "/" + place.second;
            const std::optional<std::string> now =
                Shared<Database>().Get(place.first, place.second);
            if (now == value) {
                continue;
            }
            isAllThere = false;
            if (now && IsChangedInPlace(*now, value, damage)) {
                ++changedInPlace;
                continue;
            }
            EXPECT_TRUE(salvage) << name << " went with no salvage: " << Difference(now, value);
            if (!salvage) {
                continue;
            }
            EXPECT_TRUE(salvage->isIncomplete || std::ranges::count(salvage->lost, name) == 1 ||
                        std::ranges::count(salvage->older, name) == 1)
                << name << " was not counted lost: " << Difference(now, value);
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
        return {isAllThere, isTold};
    }

    void PutInProfile(const Store& store) {
        std::filesystem::remove_all(profile.Path());
        std::filesystem::create_directories(profile.Path());
        Write(File(), store.bytes);
        if (!store.log.empty()) {
            Write(File() + "-wal", store.log);
        }
    }

    // The words of its refusal, if it refuses; with no file allowed to grow past `limit`.
    std::optional<std::string> StartOn(std::optional<rlim_t> limit = std::nullopt) {
        Kill();
        std::optional<FileSizeLimit> full;
        if (limit) {
            full.emplace(*limit);
        }
        try {
            Launch();
            Shared<Database>();
        } catch (const Failure& error) {
            return error.what();
        }
        return std::nullopt;
    }

    // The store and its log byte for byte, and nothing else beside them but the lock.
    void ExpectLeftAlone(const Store& store, std::string_view start) {
        EXPECT_EQ(Bytes(File()), store.bytes) << start << " touched the store";
        EXPECT_EQ(Bytes(File() + "-wal"), store.log) << start << " touched its log";
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(profile.Path())) {
            names.insert(entry.path().filename().string());
        }
        // The profile's lock stays, whatever became of the start.
        names.erase(std::string(Database::kLockFileName));
        std::set<std::string> expected{std::string(Database::kFileName)};
        if (!store.log.empty()) {
            expected.insert(std::string(Database::kFileName) + "-wal");
        }
        EXPECT_EQ(names, expected) << start << " left files behind";
    }

    // Whether a start may refuse the file as no store at all: it has no store's header, not even
    // one with a byte changed, and its log holds no commit to be salvaged.
    static bool MayBeRefused(const Store& store, const Damaged& damaged) {
        const std::string_view head = std::string_view(store.bytes).substr(0, kStoreHeader.size());
        size_t differing = kStoreHeader.size() - head.size();
        for (size_t i = 0; i < head.size(); ++i) {
            differing += head[i] != kStoreHeader[i] ? 1 : 0;
        }
        const bool hasNoHeader = head.size() < kStoreHeader.size() || differing >= 2;
        return hasNoHeader && !damaged.logHoldsCommits;
    }

    // What a start on the profile made of it: its refusal, or its salvage and the entries it left;
    // and the files it left.
    struct Outcome {
        std::optional<std::string> refusal;
        std::optional<std::string> salvage;
        Entries entries;
        std::map<std::string, std::string> files;

        bool operator==(const Outcome&) const = default;
    };

    // Of the start that gave `refusal`, which it ends.
    Outcome OutcomeOf(std::optional<std::string> refusal) {
        Outcome outcome{.refusal = std::move(refusal)};
        if (!outcome.refusal) {
            if (const std::optional<Database::Salvage> salvage = Shared<Database>().TakeSalvage()) {
                outcome.salvage = salvage->Summary();
            }
        }
        Kill();
        if (!outcome.refusal) {
            outcome.entries = EntriesOf({Bytes(File()), Bytes(File() + "-wal")});
        }
        // A fresh store's log has salts of its own, but a copy is the damaged file's bytes.
        for (const auto& entry : std::filesystem::directory_iterator(profile.Path())) {
            const std::string name = entry.path().filename().string();
            outcome.files[name] =
                name.find(".damaged-") != std::string::npos ? Bytes(entry.path().string()) : "";
        }
        return outcome;
    }

    // A start on a disk that fails the reads of the store or of its log, from some read on, at one
    // alone or a run of them, up to the start's first write, which a salvage makes only once it has
    // read all it needs. A start in which a read failed either goes on as on a sound disk, having
    // read again what it could not, or is refused in one line and leaves everything as it was, for
    // the next start to meet as it would have; a failure that lasts refuses it. Then the store is
    // laid out again.
    void StartOnFailingDisk(const Store& store) {
        constexpr int kMostReadsFirst = 64;
        constexpr int kLongestRun = 8;
        const std::string named =
            (std::filesystem::canonical(profile.Path()) / Database::kFileName).string();
        const std::string file = random.Range(0, 2) == 0 ? named : named + "-wal";
        const int readsFirst = random.Range(0, kMostReadsFirst);
        const int failing =
            std::array{1, random.Range(2, kLongestRun), TestDisk::kEveryRead}[random.Range(0, 3)];
        SCOPED_TRACE(fmt::format("{} reads of {} failing after {}", failing, file, readsFirst));
        ++startsOnFailingDisk;
        Outcome onFailingDisk;
        int failedReads = 0;
        {
            TestDisk disk;
            disk.FailReadsOf(file, readsFirst, failing);
            const std::optional<std::string> refusal = StartOn();
            failedReads = disk.FailedReads();
            disk.FailReads(nullptr);
            // Ends the start before the disk under it goes.
            onFailingDisk = OutcomeOf(refusal);
        }
        const std::optional<std::string>& refusal = onFailingDisk.refusal;
        if (failedReads > 0 && refusal && refusal->find(" cannot be read (") != std::string::npos) {
            ExpectLeftAlone(store, "a start refused with \"" + *refusal + "\"");
            ++refusedOnFailingReads;
        } else if (failedReads > 0) {
            EXPECT_NE(failing, TestDisk::kEveryRead) << "a failure that lasts went untold";
            PutInProfile(store);
            EXPECT_TRUE(onFailingDisk == OutcomeOf(StartOn()))
                << "a start in which a read failed went otherwise than on a sound disk";
            ++wentOnAfterFailedReads;
        }
        PutInProfile(store);
    }

    // Refused and left alone, when it is no store at all; or opened, with a whole copy of it aside
    // when it was damaged, and every entry checked. At times first on a disk that is all but full,
    // where a salvage cannot finish and must leave everything as it was, or on one that fails
    // reads.
    void Open(const Store& pristine, const Store& store, const Entries& before,
              const Damaged& damaged) {
        PutInProfile(store);
        if (random.Range(0, kFailingDiskEvery) == 0) {
            StartOnFailingDisk(store);
        }
        std::optional<std::string> refusal;
        std::optional<std::string> refusalWhenFull;
        const bool isFull = store.bytes.size() >= 2 * kPage && random.Range(0, 6) == 0;
        if (isFull) {
            const auto size = static_cast<int>(store.bytes.size());
            refusalWhenFull = StartOn(random.Range(size / 2, size));
            if (refusalWhenFull) {
                ExpectLeftAlone(store, "a start on a full disk, which failed with \"" +
                                           *refusalWhenFull + "\",");
                ++failedWhenFull;
            }
        }
        if (!isFull || refusalWhenFull) {
            refusal = StartOn();
        }
        const std::string copy = File("marrowfen.damaged-1.db");
        if (refusalWhenFull) {
            if (refusal) {
                EXPECT_EQ(refusalWhenFull, refusal) << "a full disk changed the refusal";
            } else {
                EXPECT_THAT(*refusalWhenFull, testing::HasSubstr("cannot be written"));
            }
        } else if (isFull) {
            EXPECT_FALSE(std::filesystem::exists(copy)) << "a salvage finished on a full disk";
        }
        if (refusal) {
            EXPECT_THAT(*refusal, testing::HasSubstr("is damaged"));
            EXPECT_TRUE(MayBeRefused(store, damaged)) << "a store was refused: " << *refusal;
            ExpectLeftAlone(store, "a start refused with \"" + *refusal + "\"");
            EXPECT_EQ(StartOn(), refusal) << "the next start met other damage";
            ++refused;
            return;
        }
        const bool isSalvaged = std::filesystem::exists(copy);
        if (isSalvaged) {
            EXPECT_EQ(Bytes(copy), store.bytes);
            EXPECT_EQ(Bytes(copy + "-wal"), store.log);
            EXPECT_THROW(Database(), Failure) << "the lock was lost";
            ++salvaged;
        }
        const auto [isAllThere, isTold] = CheckEntries(before, pristine, store);
        // Every page still reads, so nothing is lost and there is nothing to tell.
        if (damaged.isHeaderOnly && isSalvaged) {
            EXPECT_TRUE(isAllThere) << "a change to the header alone cost an entry";
            EXPECT_FALSE(isTold) << "the player is told of a loss with none";
        }
        RunUntil(Observe::IsLoaded, 60);
        // With no restarts, which would take a damaged text kept now for one of the game's own.
        for (int action = 0; action < kActions && !HasFailure(); ++action) {
            PlayAtRandom();
        }
    }

    int refused = 0;
    int failedWhenFull = 0;
    int salvaged = 0;
    int lost = 0;
    int changedInPlace = 0;
    // On a disk that fails reads, one round in so many.
    static constexpr int kFailingDiskEvery = 3;
    int startsOnFailingDisk = 0;
    int refusedOnFailingReads = 0;
    int wentOnAfterFailedReads = 0;
};

TEST_F(StorePagesPlayTest, Stores) {
    const std::pair<Store, Store> stores = PlayedStores();
    const Store& logged = stores.first;
    const Store& merged = stores.second;
    ASSERT_FALSE(CommitFrames(logged.log).empty());
    const Entries before = EntriesOf(logged);
    ASSERT_GE(before.size(), 4U);
    ASSERT_EQ(EntriesOf(merged), before);
    const int rounds = Fuzz(10, [&] {
        const Store& pristine = random.Range(0, 2) == 0 ? logged : merged;
        Store store = pristine;
        const Damaged damaged = Damage(store);
        SCOPED_TRACE(damaged.what + (pristine.log.empty() ? ", of the merged store"
                                                          : ", of the store with a log"));
        const Entries expected = damaged.isNewStore        ? Entries()
                                 : damaged.isEarlierMoment ? EntriesOf({pristine.bytes, store.log})
                                                           : before;
        Open(pristine, store, expected, damaged);
        Kill();
    });
    fmt::print(
        "result: {} stores damaged: {} copied aside and salvaged, {} refused, {} failed first on a "
        "full disk; {} entries lost and told, {} changed in place\n",
        rounds, salvaged, refused, failedWhenFull, lost, changedInPlace);
    fmt::print(
        "result: {} starts first on a disk that failed reads: {} refused, {} going on as on a "
        "sound "
        "disk after a read failed, the rest reaching no failing read\n",
        startsOnFailingDisk, refusedOnFailingReads, wentOnAfterFailedReads);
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
