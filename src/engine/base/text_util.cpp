/*
 * Splits, trims and parses short texts, with Parse resting on TryParse and adding only the
 * failure.
 */
#include "engine/base/text_util.h"

#include <charconv>
#include <cstdint>

#include "engine/base/failure.h"

namespace marrowfen {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Each round cuts off the front part, so "a,,b" gives "a", "" and "b", and an empty text gives
    // one empty part.
    for (size_t end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string Trimmed(std::string text) {
    constexpr const char* kBlanks = " \t\r\n";
    text.erase(0, text.find_first_not_of(kBlanks));
    // In a text of blanks alone the first erase leaves nothing; here npos + 1 wraps to 0, which is
    // still a valid position.
    return text.erase(text.find_last_not_of(kBlanks) + 1);
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const char* last = text.data() + text.find_last_not_of(' ') + 1;
    T value{};
    const auto [end, error] = std::from_chars(text.data() + first, last, value);
    // Stopping short of the end rejects "12px", and the error code rejects a number too large for
    // T.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

template <class T>
T Parse(std::string_view text) {
    if (const std::optional<T> value = TryParse<T>(text)) {
        return *value;
    }
    Fail("\"{}\" is not a number", text);
}

// The templates are defined only in this file, so another T needs its own line here to link.
template std::optional<int> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template int Parse(std::string_view);
template int64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

}  // namespace marrowfen
