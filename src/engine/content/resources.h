// Baked content by path: "Config/itemConfig" is the file Config/itemConfig.json of the assets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/json.h"

namespace marrowfen {

// A loaded resource. Everyone who loads one path shares one object, for the life of the runtime.
template <class T>
using Asset = std::shared_ptr<T>;

// Where the running program's content lies, in a build folder or an installed copy.
std::string AssetsBesideProgram();

namespace Resources {

bool Exists(std::string_view path);
// Reads and parses the file afresh; fails, naming it, when it is missing or damaged.
Json Read(std::string_view path);
// The full paths of the resources directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);
// The file of a resource that is not JSON, given with its extension. Fails outside the assets.
std::string FileOf(std::string_view pathWithExtension);
// Puts content at a path, in place of any file there; tests and tools use it.
void Provide(std::string path, Json content);

namespace detail {
using Maker = std::shared_ptr<void> (*)(const Json& content, const std::string& path);
std::shared_ptr<void> Load(const std::type_info& type, std::string_view path, Maker make);
}  // namespace detail

// T is made by its constructor T(const Json& content, const std::string& path).
template <class T>
Asset<T> Load(std::string_view path) {
    const detail::Maker make = [](const Json& content, const std::string& fullPath) {
        return std::shared_ptr<void>(std::make_shared<T>(content, fullPath));
    };
    return std::static_pointer_cast<T>(detail::Load(typeid(T), path, make));
}

// Null when there is no such resource.
template <class T>
Asset<T> TryLoad(std::string_view path) {
    return Exists(path) ? Load<T>(path) : nullptr;
}

}  // namespace Resources
}  // namespace marrowfen
