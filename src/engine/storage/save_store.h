// Whole texts kept by key from one run to the next, reached as Shared<SaveStore>().
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marrowfen {

class Database;

class SaveStore {
public:
    SaveStore();

    // The very bytes that were written.
    std::optional<std::string> Read(std::string_view key) const;
    // All or nothing, and on the disk when it returns true. A write that fails is logged, leaves
    // the stored text as it was, and is tried again with the next one.
    bool Write(std::string_view key, std::string_view text);

private:
    Database& _database;
};

}  // namespace marrowfen
