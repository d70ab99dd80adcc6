#include "engine/base/files.h"

#include <fstream>
#include <sstream>

namespace marrowfen {

std::optional<std::string> TryReadFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace marrowfen
