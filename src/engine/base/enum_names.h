// The member names of a scoped enumeration, read from the compiler's own function names.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace marrowfen {

struct EnumSpan {
    int first;
    int last;
};

// Where an enumeration's members lie. Specialise it for one that reaches outside the default.
template <class Enum>
inline constexpr auto kEnumSpans = std::array{EnumSpan{-1, 31}};

namespace detail {

template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("Value = ") + std::string_view("Value = ").size());
    name = name.substr(0, name.find_first_of(";]"));
    name.remove_prefix(name.find_last_of(":)") + 1);
    // A value that is no member is spelt as a number.
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class Enum>
constexpr size_t CandidateCount() {
    size_t count = 0;
    for (const EnumSpan span : kEnumSpans<Enum>) {
        count += static_cast<size_t>(span.last - span.first + 1);
    }
    return count;
}

template <class Enum>
constexpr Enum Candidate(int index) {
    for (const EnumSpan span : kEnumSpans<Enum>) {
        if (index <= span.last - span.first) {
            return static_cast<Enum>(span.first + index);
        }
        index -= span.last - span.first + 1;
    }
    return Enum{};
}

template <class Enum, size_t... Index>
constexpr auto NamedCandidates(std::index_sequence<Index...>) {
    return std::array{std::pair(Candidate<Enum>(Index), MemberName<Candidate<Enum>(Index)>())...};
}

template <class Enum>
inline constexpr auto kNamedCandidates =
    NamedCandidates<Enum>(std::make_index_sequence<CandidateCount<Enum>()>());

}  // namespace detail

// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& [candidate, name] : detail::kNamedCandidates<Enum>) {
        if (candidate == value) {
            return name;
        }
    }
    return {};
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view text) {
    for (const auto& [candidate, name] : detail::kNamedCandidates<Enum>) {
        if (!name.empty() && name == text) {
            return candidate;
        }
    }
    return std::nullopt;
}

template <class Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

}  // namespace marrowfen
