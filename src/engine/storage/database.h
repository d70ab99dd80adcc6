// The profile's one SQLite file, which the save store and the preferences share. It is opened on
// first use, as Shared<Database>(), and locked against other copies of the game until the runtime
// ends. Without a profile folder it lives in memory.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace marrowfen {

class Database {
public:
    static constexpr std::string_view kFileName = "marrowfen.db";

    // What became of a damaged store, which opening replaced with a fresh one.
    struct Salvage {
        // The damaged file's copy, beside the store, by name.
        std::string copy;
        std::string damage;
        // "section/key", in order.
        std::vector<std::string> kept;
        std::vector<std::string> lost;
        // Some rows could not even be found, so more may be gone than `lost` names.
        bool isIncomplete = false;

        bool HasLoss() const { return !lost.empty() || isIncomplete; }
        // All of it in one line, for the log.
        std::string Summary() const;
    };

    // Fails, in words for the player, when the profile is in use, unwritable, or no store at all.
    // One that opens but is damaged is copied aside, and what can still be read of it goes into a
    // fresh one.
    Database();

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // On the disk when it returns true. A write that fails is logged, leaves the file as it was,
    // still reads back in this run, and goes along with the next write.
    bool Put(std::string_view section, std::string_view key, std::string_view value);

    // Lets the file grow no further than this, as a full disk would.
    void LimitSize(int bytes);

    // Once, after opening a damaged store.
    std::optional<Salvage> TakeSalvage() { return std::exchange(_salvage, std::nullopt); }

private:
    using Place = std::pair<std::string, std::string>;

    void Open(const std::string& file);
    void Connect(const std::string& file);
    void Execute(const std::string& sql);
    void WriteUnwritten();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<Place, std::string> _unwritten;
    std::optional<Salvage> _salvage;
};

}  // namespace marrowfen
