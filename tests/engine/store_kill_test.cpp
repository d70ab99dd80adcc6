// A kill may fall between any two of the changes that SQLite makes to the store's files. Whatever
// it leaves, the next start finds the store whole, on the latest commit that reached the disk.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/big_endian.h"
#include "engine/storage/database.h"
#include "engine/storage/save_store.h"
#include "support/runtime_test.h"
#include "support/test_disk.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;
using Change = TestDisk::Change;

constexpr std::string_view kKey = "SaveData";
// In the order they are written. The log is merged into the store once a commit leaves it
// Database::kMergeAtPages long, so the first small saves share a run of the log and each save after
// them ends its run; the next save begins the log afresh over the frames of the run before. A save
// after a larger one writes as many pages, as SQLite wipes those it frees. The largest grows the
// log past Database::kMostLogBytes, and the first commit after it that needs less cuts the log
// back. Every change is a kill point, and the start after each takes some 2 ms.
constexpr size_t kSmallSave = 10'000;
constexpr size_t kSave = 100'000;
constexpr size_t kSaveBytes[] = {kSmallSave, kSmallSave, kSmallSave,
                                 kSave,      kSmallSave, 3 * Database::kMostLogBytes / 2,
                                 kSmallSave, kSave};
// What the record must hold for the kills to cover the merges, whatever SQLite's version.
constexpr size_t kLeastLogRuns = 5;
constexpr size_t kLeastMerges = 5;
constexpr size_t kLeastSharingARun = 2;
constexpr size_t kLogHeaderBytes = 32;
constexpr size_t kFrameHeaderBytes = 24;
constexpr size_t kCommitSizeAt = 4;
// Of the failing points, how many are told in full.
constexpr size_t kToldFailures = 8;

// Different on every page from every other save's.
std::string SaveText(size_t number) {
    std::string text;
    while (text.size() < kSaveBytes[number]) {
        text += fmt::format("save {:04} ", number);
    }
    return text;
}

bool IsLog(const Change& change) {
    return change.path.ends_with("-wal");
}

// SQLite writes a fresh header whenever it starts the log, from its first write on.
bool IsLogHeader(const Change& change) {
    return change.kind == Change::Kind::kWrite && IsLog(change) && change.offset == 0 &&
           change.bytes.size() == kLogHeaderBytes;
}

size_t LogRuns(const std::vector<Change>& changes) {
    return std::ranges::count_if(changes, IsLogHeader);
}

// Once the log holds a frame, only a merge writes to the store, and each ends with its sync.
size_t Merges(const std::vector<Change>& changes) {
    const auto frame = std::ranges::find_if(changes, [](const Change& change) {
        return change.kind == Change::Kind::kWrite && IsLog(change) &&
               change.bytes.size() == kFrameHeaderBytes;
    });
    return std::count_if(frame, changes.end(), [](const Change& change) {
        return change.kind == Change::Kind::kSync && !IsLog(change);
    });
}

// The profile's files as the changes so far leave them, by name, kept in a folder of their own.
class Files {
public:
    explicit Files(fs::path folder) : _folder(std::move(folder)) {}

    void Apply(const Change& change) {
        const std::string name = fs::path(change.path).filename().string();
        const fs::path path = _folder / name;
        switch (change.kind) {
            case Change::Kind::kWrite: {
                std::string& bytes = _files[name];
                const auto at = static_cast<size_t>(change.offset);
                bytes.resize(std::max(bytes.size(), at + change.bytes.size()));
                bytes.replace(at, change.bytes.size(), change.bytes);
                // Made first, should it be new.
                std::ofstream(path, std::ios::binary | std::ios::app).close();
                std::fstream(path, std::ios::binary | std::ios::in | std::ios::out)
                    .seekp(change.offset)
                    .write(change.bytes.data(), static_cast<std::streamsize>(change.bytes.size()));
                break;
            }
            case Change::Kind::kTruncate:
                _files[name].resize(static_cast<size_t>(change.offset));
                fs::resize_file(path, static_cast<uintmax_t>(change.offset));
                break;
            case Change::Kind::kDelete:
                _files.erase(name);
                fs::remove(path);
                break;
            case Change::Kind::kSync: return;
        }
    }

    // Whether the file holds these bytes at the offset.
    bool Holds(const std::string& name, size_t at, std::string_view bytes) const {
        const auto file = _files.find(name);
        return file != _files.end() && file->second.size() >= at + bytes.size() &&
               std::string_view(file->second).substr(at, bytes.size()) == bytes;
    }

    // In place of whatever the folder held. The log, the one large file, is linked: a start only
    // reads it, and takes away its own name for it once it has merged it into the store.
    void LayIn(const fs::path& folder) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& [name, bytes] : _files) {
            if (IsLinked(name)) {
                fs::create_hard_link(_folder / name, folder / name);
            } else {
                std::ofstream(folder / name, std::ios::binary) << bytes;
            }
        }
    }

    // A start that wrote to the log, where the store was yet to have its table, wrote to the kept
    // one too.
    void Restore(const std::vector<Change>& changes) {
        for (const Change& change : changes) {
            const std::string name = fs::path(change.path).filename().string();
            const bool isChanged =
                change.kind == Change::Kind::kWrite || change.kind == Change::Kind::kTruncate;
            if (isChanged && IsLinked(name) && _files.contains(name)) {
                std::ofstream(_folder / name, std::ios::binary | std::ios::trunc) << _files[name];
            }
        }
    }

private:
    static bool IsLinked(const std::string& name) { return name.ends_with("-wal"); }

    fs::path _folder;
    std::map<std::string, std::string> _files;
};

// One save as SQLite wrote it: its changes, and the frame of the log that commits it.
struct Save {
    std::string text;
    size_t begin = 0;
    size_t end = 0;
    std::string log;
    size_t commitAt = 0;
    std::string commit;
};

// The save's last frame header that says the store's size after it, with the page written after
// it: the frame that commits the save.
std::optional<Save> Commit(const std::vector<Change>& changes, Save save) {
    for (size_t i = save.end - 1; i > save.begin; --i) {
        const Change& header = changes[i - 1];
        if (header.kind == Change::Kind::kWrite && IsLog(header) &&
            header.bytes.size() == kFrameHeaderBytes &&
            BigEndianAt(header.bytes, kCommitSizeAt) != 0) {
            save.log = fs::path(header.path).filename().string();
            save.commitAt = static_cast<size_t>(header.offset);
            save.commit = header.bytes + changes[i].bytes;
            return save;
        }
    }
    return std::nullopt;
}

// How many saves went on in a run of the log that an earlier one began.
size_t SharingARun(const std::vector<Change>& changes, const std::vector<Save>& saves) {
    return std::ranges::count_if(saves, [&changes](const Save& save) {
        return std::none_of(changes.begin() + static_cast<ptrdiff_t>(save.begin),
                            changes.begin() + static_cast<ptrdiff_t>(save.end), IsLogHeader);
    });
}

// The last save that returned, or the one being written once its commit frame is down.
std::optional<std::string> Latest(const std::vector<Save>& saves, size_t returned, size_t point,
                                  const Files& files) {
    if (returned < saves.size()) {
        const Save& writing = saves[returned];
        if (point > writing.begin && files.Holds(writing.log, writing.commitAt, writing.commit)) {
            return writing.text;
        }
    }
    return returned > 0 ? std::optional(saves[returned - 1].text) : std::nullopt;
}

class StoreKillTest : public RuntimeTest {
protected:
    // Saves each text through the game's store, and gives every change that SQLite made to the
    // store's files.
    std::vector<Change> Record(std::vector<Save>& saves) {
        const TestDisk disk;
        Shared<Database>();
        for (size_t number = 0; number < std::size(kSaveBytes); ++number) {
            const size_t begin = disk.Changes().size();
            std::string text = SaveText(number);
            EXPECT_TRUE(Shared<SaveStore>().Write(kKey, text));
            const std::optional<Save> save =
                Commit(disk.Changes(),
                       {.text = std::move(text), .begin = begin, .end = disk.Changes().size()});
            if (!save) {
                ADD_FAILURE() << "save " << number << " has no commit frame";
                break;
            }
            saves.push_back(*save);
        }
        std::vector<Change> changes = disk.Changes();
        // Before the disk under it goes.
        EndStart();
        return changes;
    }

    // Starts on the profile's files and says what is wrong: nothing, when the store is whole and
    // holds the latest save.
    std::vector<std::string> StartOn(const fs::path& folder,
                                     const std::optional<std::string>& latest) {
        options.profileDir = folder.string();
        Restart();
        std::vector<std::string> wrong;
        try {
            if (const std::optional<Database::Salvage> salvage = Shared<Database>().TakeSalvage()) {
                wrong.push_back("salvaged: " + salvage->Summary());
            }
            if (fs::exists(folder / "marrowfen.damaged-1.db")) {
                wrong.emplace_back("copied aside");
            }
            if (Shared<Database>().HasUntoldLoss()) {
                wrong.emplace_back("a loss to tell");
            }
            if (const std::optional<std::string> read = Shared<SaveStore>().Read(kKey);
                read != latest) {
                wrong.push_back(fmt::format("read {} for {}", read ? read->substr(0, 10) : "none",
                                            latest ? latest->substr(0, 10) : "none"));
            }
        } catch (const Failure& error) {
            wrong.push_back(fmt::format("refused: {}", error.what()));
        }
        EndStart();
        return wrong;
    }

    // Closes the store, with nothing started in its place.
    void EndStart() {
        options.profileDir.clear();
        Restart();
    }
};

TEST_F(StoreKillTest, EveryStartAfterAKillIsWholeOnTheLatestCommit) {
    std::vector<Save> saves;
    const std::vector<Change> changes = Record(saves);
    ASSERT_FALSE(HasFailure());
    EXPECT_GE(LogRuns(changes), kLeastLogRuns);
    EXPECT_GE(Merges(changes), kLeastMerges);
    EXPECT_GE(SharingARun(changes, saves), kLeastSharingARun);
    EXPECT_TRUE(std::ranges::any_of(changes, [](const Change& change) {
        return change.kind == Change::Kind::kTruncate && IsLog(change) &&
               change.offset == Database::kMostLogBytes;
    })) << "the log was never cut back";

    const TempDir killed;
    const TempDir kept;
    Files files(kept.Path());
    TestDisk watch;
    std::vector<std::string> failures;
    size_t failing = 0;
    size_t returned = 0;
    for (size_t point = 0; point <= changes.size(); ++point) {
        if (point > 0) {
            files.Apply(changes[point - 1]);
            // A sync leaves the files as they were.
            if (changes[point - 1].kind == Change::Kind::kSync) {
                continue;
            }
        }
        while (returned < saves.size() && saves[returned].end <= point) {
            ++returned;
        }
        files.LayIn(killed.Path());
        const std::vector<std::string> wrong =
            StartOn(killed.Path(), Latest(saves, returned, point, files));
        files.Restore(watch.Changes());
        watch.ClearChanges();
        if (!wrong.empty() && ++failing <= kToldFailures) {
            failures.push_back(fmt::format("after {} of {} changes, in save {}: {}", point,
                                           changes.size(), returned, fmt::join(wrong, "; ")));
        }
    }
    EXPECT_EQ(failing, 0U) << fmt::format("{}", fmt::join(failures, "\n"));
}

}  // namespace
}  // namespace marrowfen
