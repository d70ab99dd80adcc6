// The profile's one SQLite file, which the save store and the preferences share. It is opened on
// first use, as Shared<Database>(), and locked against other copies of the game until the runtime
// ends. Without a profile folder it lives in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/files.h"
#include "engine/storage/store_files.h"

struct sqlite3;

namespace marrowfen {

class Database {
public:
    static constexpr std::string_view kFileName = "marrowfen.db";
    // The profile's lock, kept for good: a shared folder can lock only a file open for writing.
    static constexpr std::string_view kLockFileName = "marrowfen.lock";
    // Where the store keeps, with the entries, that the player is yet to be told of a loss.
    static constexpr std::string_view kNoticeSection = "notice";
    static constexpr std::string_view kLossKey = "loss";
    static constexpr std::string_view kUntold = "1";
    // The log is merged into the store once a commit leaves it this many pages long, and is cut
    // back to kMostLogBytes as it begins afresh, where SQLite would let it grow to 4 MB: a small
    // disk keeps room for it. A full campus's save is two writes of some 14 pages each.
    static constexpr int kMergeAtPages = 16;
    static constexpr int64_t kMostLogBytes = int64_t{256} << 10;
    // What the store's disk must keep free for saves to go on: the log at its bound, and as much
    // again for the store to grow by, twice over. The game's own files leave it free.
    static constexpr uintmax_t kRoomForSaves = uintmax_t{1} << 20;

    // What became of a damaged store, which opening replaced with a fresh one.
    struct Salvage {
        // The damaged file's copy, by name, beside the file that the store's place names.
        std::string copy;
        std::string damage;
        // "section/key", in order.
        std::vector<std::string> kept;
        // Of `kept`, those kept as an earlier write left them, or as the damage may have changed
        // them, since their latest bytes are spoilt.
        std::vector<std::string> older;
        std::vector<std::string> lost;
        // Some rows could not even be found, so more may be gone than `lost` names.
        bool isIncomplete = false;

        bool HasLoss() const { return !lost.empty() || !older.empty() || isIncomplete; }
        // All of it in one line, for the log.
        std::string Summary() const;
    };

    // Fails, in words for the player, when the profile is in use, unwritable, or no store at all.
    // One that is damaged is copied aside, and what can still be read of it goes into a fresh one.
    Database();

    // A read that fails is tried again on a connection afresh, since SQLite's own stays in its
    // error.
    std::optional<std::string> Get(std::string_view section, std::string_view key);
    // On the disk when it returns true. A write that fails is logged, leaves the file as it was,
    // still reads back in this run, and goes along with the next write.
    bool Put(std::string_view section, std::string_view key, std::string_view value);

    // Once, after opening a damaged store.
    std::optional<Salvage> TakeSalvage() { return std::exchange(_salvage, std::nullopt); }

    // Whether some of what the player had is gone and they have not been told yet. It stays so
    // from one run to the next until it is cleared, once they have been told.
    bool HasUntoldLoss();
    void SetUntoldLoss(bool isUntold);

private:
    using Place = std::pair<std::string, std::string>;

    void Lock(const std::filesystem::path& folder);
    void Open(const StoreFiles& files);
    // Connects to the store, locks it and says what is wrong with it, as BeginAndCheck. SQLite's
    // own layer reports a read that failed as a malformed store, so damage is believed only once
    // the store's files have been read whole and a check made afresh gives the same verdict.
    std::optional<std::string> Check(const StoreFiles& files);
    // Runs steps in which an error of SQLite's that `isFailedRead` takes for a read that failed,
    // by its extended code, is told as one, naming the file. On a store checked or freshly
    // written, IsReadOfWholeStoreFailure: nothing but a failed read can make SQLite find it
    // malformed.
    void TellingFailedReads(const StoreFiles& files, bool (*isFailedRead)(int),
                            const std::function<void()>& steps);
    void Connect(const std::filesystem::path& file);
    void ConnectLocked(const std::filesystem::path& file);
    // Makes a locked store the game's, in the log's mode and with its table.
    void Settle();
    void Execute(const std::string& sql);
    void WriteUnwritten();

    // The profile's own lock, held from before the store is first read until the runtime ends,
    // since a salvage replaces the file that SQLite's lock is on.
    OpenFile _lock;
    // As the player named it, and the store's files; none without a profile.
    std::string _profile;
    StoreFiles _files;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<Place, std::string> _unwritten;
    std::optional<Salvage> _salvage;
};

}  // namespace marrowfen
