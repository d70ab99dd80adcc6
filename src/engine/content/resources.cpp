/*
 * Turns content paths into parsed Json and into shared objects made from it. Read looks among
 * provided content first and then at the file, while detail::Load passes what Read returns to a
 * maker and keeps the object. File names for content go through FileOf, which fails on a path that
 * StaysInside rejects. Provided content and loaded objects sit in one shared ResourceStore, so
 * Provide has to change both.
 */
#include "engine/content/resources.h"

#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;

struct ResourceStore {
    std::map<std::string, Json, std::less<>> provided;
    // The type is part of the key because one path may be loaded as two types, and the void
    // pointer may only be cast back to the type it was made as.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
};

// Some paths are made from the save, which is outside text.
bool StaysInside(std::string_view path) {
    // Any two dots in a row are refused, so "a..b" fails as well as "../a". A null character would
    // end the name early in the system's file calls.
    return !path.starts_with('/') && path.find("..") == std::string_view::npos &&
           path.find('\0') == std::string_view::npos;
}

std::string JsonFileOf(std::string_view path) {
    return Resources::FileOf(fmt::format("{}.json", path));
}

}  // namespace

std::string AssetsBesideProgram() {
    std::error_code ignored;
    // For /opt/game/bin/program the prefix is /opt/game. If the link cannot be read, the prefix is
    // empty and the result is relative to the working directory.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const fs::path installed = prefix / "share/marrowfen/assets";
    return fs::exists(installed, ignored) ? installed : prefix / "assets";
}

bool Resources::Exists(std::string_view path) {
    std::error_code ignored;
    // StaysInside must come first: JsonFileOf fails on a bad path, where this method should answer
    // false.
    return Shared<ResourceStore>().provided.contains(path) ||
           (StaysInside(path) && fs::is_regular_file(JsonFileOf(path), ignored));
}

Json Resources::Read(std::string_view path) {
    const auto& provided = Shared<ResourceStore>().provided;
    if (const auto entry = provided.find(path); entry != provided.end()) {
        return entry->second;
    }
    const std::optional<std::string> text = TryReadFile(JsonFileOf(path));
    if (!text) {
        Fail("the content \"{}\" is missing", path);
    }
    try {
        return Json::Parse(*text);
    } catch (const Failure& error) {
        Fail("the content \"{}\" is damaged: {}", path, error.what());
    }
}

std::vector<std::string> Resources::List(std::string_view folder) {
    const std::string prefix = fmt::format("{}/", folder);
    std::set<std::string> paths;
    for (const auto& [path, content] : Shared<ResourceStore>().provided) {
        // For the folder "Config", "Config/items" is taken and "Config/shop/items" is not, having
        // a slash after the prefix. The set merges a path that is both provided and on disk.
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
            paths.insert(path);
        }
    }
    std::error_code ignored;
    // A folder that cannot be opened gives an empty iteration, leaving just the provided paths.
    for (const auto& entry : fs::directory_iterator(FileOf(folder), ignored)) {
        if (entry.path().extension() == ".json") {
            paths.insert(prefix + entry.path().stem().string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::string Resources::FileOf(std::string_view pathWithExtension) {
    if (!StaysInside(pathWithExtension)) {
        Fail("\"{}\" is not a path of the content", pathWithExtension);
    }
    return fmt::format("{}/{}", Runtime::Current().Options().assetsDir, pathWithExtension);
}

void Resources::Provide(std::string path, Json content) {
    ResourceStore& store = Shared<ResourceStore>();
    // Drops the objects of every type made from this path, so the next Load uses the new content;
    // holders of an old object keep it. This must precede the move of the path below.
    std::erase_if(store.loaded, [&path](const auto& entry) { return entry.first.second == path; });
    store.provided[std::move(path)] = std::move(content);
}

std::shared_ptr<void> Resources::detail::Load(const std::type_info& type, std::string_view path,
                                              Maker make) {
    auto& loaded = Shared<ResourceStore>().loaded;
    const std::pair key(std::type_index(type), std::string{path});
    if (const auto entry = loaded.find(key); entry != loaded.end()) {
        return entry->second;
    }
    const Json content = Read(path);
    try {
        // If the maker throws, nothing is stored and a later Load tries again. Read stays outside
        // the try because its own messages already name the path.
        return loaded.emplace(key, make(content, key.second)).first->second;
    } catch (const Failure& error) {
        Fail("{}: {}", path, error.what());
    }
}

}  // namespace marrowfen
