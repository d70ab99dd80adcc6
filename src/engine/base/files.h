// Whole files, by their paths on the device.
#pragma once

#include <optional>
#include <string>

namespace marrowfen {

// Its very bytes; none when it cannot be opened.
std::optional<std::string> TryReadFile(const std::string& path);

}  // namespace marrowfen
