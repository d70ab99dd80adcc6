// Small operations on UTF-8 texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marrowfen {

// Keeps empty parts, so there is always one part more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

// Without the spaces, tabs and line ends round it.
std::string Trimmed(std::string text);

// The whole text as a number, spaces round it aside. T is int, int64_t, float or double.
template <class T>
std::optional<T> TryParse(std::string_view text);
// The same, failing on any other text.
template <class T>
T Parse(std::string_view text);

}  // namespace marrowfen
