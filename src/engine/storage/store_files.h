// The files of the profile's store, named as SQLite itself finds them: where the store's place is a
// link, SQLite keeps the store's log and journal beside the file that the link names, so every
// check, copy, salvage and removal looks there too. Made once, as the store is opened.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace marrowfen {

struct StoreFiles {
    // What SQLite adds to the store's name for each of its files.
    static constexpr std::string_view kLogSuffix = "-wal";
    static constexpr std::string_view kJournalSuffix = "-journal";

    // Every link in `place` followed, as SQLite follows them; fails when they cannot be.
    static StoreFiles Of(const std::filesystem::path& place);
    // Of a store's file that is already named as SQLite finds it, a copy's say.
    static StoreFiles Named(const std::filesystem::path& file) {
        const std::string name = file.string();
        return {.store = file,
                .log = name + std::string(kLogSuffix),
                .journal = name + std::string(kJournalSuffix)};
    }

    std::filesystem::path store;
    // The write-ahead log.
    std::filesystem::path log;
    // The rollback journal, which a fresh store has until it is first opened.
    std::filesystem::path journal;

    // Where the copies and hidden files go, since a rename stays whole only within one file system.
    std::filesystem::path Folder() const { return store.parent_path(); }
};

}  // namespace marrowfen
