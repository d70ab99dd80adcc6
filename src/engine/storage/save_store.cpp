/*
 * Passes reads and writes straight to the shared database under one section, keeping no copy here,
 * so each Read asks the database again.
 */
#include "engine/storage/save_store.h"

#include "engine/scene/runtime.h"
#include "engine/storage/database.h"

namespace marrowfen {
namespace {

constexpr std::string_view kSection = "save";

}  // namespace

SaveStore::SaveStore() : _database(Shared<Database>()) {}

std::optional<std::string> SaveStore::Read(std::string_view key) const {
    return _database.Get(kSection, key);
}

bool SaveStore::Write(std::string_view key, std::string_view text) {
    return _database.Put(kSection, key, text);
}

}  // namespace marrowfen
