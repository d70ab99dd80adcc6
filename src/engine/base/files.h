// Whole files, by their paths on the device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marrowfen {

// Its very bytes; none when it cannot be opened.
std::optional<std::string> TryReadFile(const std::string& path);

// The bytes go to a new file beside it, which then takes its name, so that the path holds either
// what it held or all of the bytes. Fails when they cannot be written, and leaves nothing behind.
void ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace marrowfen
