/*
 * Damages a JSON document at random, first as a tree and then as text. Bend changes one value
 * inside the caller's document and tells where, while Break takes its own copy, bends it up to
 * twice, sometimes plants another value in it, and may then spoil bytes of the dumped text. Places
 * are collected anew for each change, since the pointers lead into the document itself and a
 * changed array or object can leave them dangling.
 */
#include "endurance/mutation.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>

namespace marrowfen::Mutation {
namespace {

constexpr auto kIntegers = std::to_array<int>(
    {0, 1, 2, 3, -1, -2, -100, 7, 24, 60, 99, 1000, 86'400, INT_MAX, INT_MAX - 1, INT_MIN});
constexpr std::array kReals{0.0, -0.0, -1.0, 1e-40, 0.5, 100.0, 101.0, 3e9, 1e19, 3.4e38, -3.4e38};
constexpr std::array kTexts{"",
                            "0",
                            "-1",
                            "Abandoned",
                            "9223372036854775807",
                            "-9223372036854775808",
                            "-8584291540854775808",
                            "-6067993060854775809",
                            "2026/3/2",
                            "2026/2/31",
                            "9999/12/31",
                            "2147483647/2147483647/2147483647",
                            "Dormitory0",
                            "{}%s%n<b>",
                            "../..",
                            "学院🍚"};
constexpr std::array kScraps{
    "null", "true",       "[]", "{}",      "\"\"",    "1e999",  "-1e39", "0.5",
    "NaN",  "4294967296", "\\", "\\ud800", "\\u0000", "\xff",   "\xe5",  "\xef\xbb\xbf",
    "[",    "{\"data\":", "\"", ",",       "-",       "1e-999", "[[]]",  "99999999999999999999"};

// By the keys that lead to them, so that a lone counter is hit as often as a thousand levels.
using Places = std::map<std::string, std::vector<Json*>>;

void Collect(Json& value, const std::string& path, Places& places) {
    places[path].push_back(&value);
    if (value.IsArray()) {
        const std::string inner = path + "[]";
        for (Json& element : value.AsArray()) {
            Collect(element, inner, places);
        }
    } else if (value.IsObject()) {
        for (const auto& member : value.AsObject()) {
            Collect(*value.Find(member.first), path + "." + member.first, places);
        }
    }
}

// Yields an index, as the upper bound of Range is exclusive; count must not be 0.
int Below(size_t count, Random& random) {
    return random.Range(0, static_cast<int>(count));
}

// Picks a path first and then one of its values: in {"a":1,"b":[5,6,7]} the paths are the root,
// .a, .b and .b[], so a is hit one time in four and each element one in twelve. The root is always
// there, so the choice is never empty.
std::pair<std::string, Json*> AnyPlace(Json& document, Random& random) {
    Places places;
    Collect(document, "", places);
    const auto& [path, values] = *std::next(places.begin(), Below(places.size(), random));
    return {path, random.Pick(values)};
}

template <class Entry>
void BendEntries(std::vector<Entry>& entries, Random& random) {
    if (entries.empty()) {
        return;
    }
    const auto any = entries.begin() + Below(entries.size(), random);
    switch (random.Range(0, 4)) {
        case 0: entries.erase(any); break;
        case 1: entries.erase(any, entries.end()); break;
        // Entry(*any) is a copy because this insert may not be given a reference into its own
        // vector. In an object the new entries repeat the key.
        case 2: entries.insert(any, random.Range(1, 20), Entry(*any)); break;
        default: std::swap(*any, random.Pick(entries));
    }
}

void BendObject(Json& object, Random& random) {
    Json::Object members = object.AsObject();
    if (!members.empty() && random.Range(0, 2) == 0) {
        std::string& key = random.Pick(members).first;
        key = std::to_string(random.Pick(kIntegers));
    } else {
        BendEntries(members, random);
    }
    object = std::move(members);
}

int64_t BentInteger(int64_t value, Random& random) {
    switch (random.Range(0, 4)) {
        case 0: return value + random.Range(-3, 4);
        case 1: return value ^ (int64_t{1} << random.Range(0, 31));
        default: return random.Pick(kIntegers);
    }
}

void BendValue(Json& value, Random& random) {
    // Asked before IsNumber, so that integers are replaced by integers; null and booleans match no
    // branch and stay as they are.
    if (value.IsInteger()) {
        value = BentInteger(value.AsInt64(), random);
    } else if (value.IsNumber()) {
        value = random.Pick(kReals);
    } else if (value.IsString()) {
        value = random.Pick(kTexts);
    } else if (value.IsArray()) {
        BendEntries(value.AsArray(), random);
    } else if (value.IsObject()) {
        BendObject(value, random);
    }
}

Json AnyValue(Json& document, Random& random) {
    switch (random.Range(0, 6)) {
        case 0: return {};
        // The division comes before the shift by 0 to 61 bits, which lets small numbers turn up as
        // well as huge ones.
        case 1: return static_cast<int64_t>(random.Next()) / 2 >> random.Range(0, 62);
        case 2: return random.Pick(kReals);
        case 3: return random.Pick(kTexts);
        case 4: return Json::Array{true};
        default: return *AnyPlace(document, random).second;
    }
}

void BreakBytes(std::string& text, Random& random) {
    const size_t at = Below(text.size(), random);
    const size_t length = random.Range(1, 40);
    const std::string scrap = random.Pick(kScraps);
    switch (random.Range(0, 6)) {
        case 0: text.resize(at); break;
        case 1: text.erase(at, length); break;
        case 2: text.replace(at, 1, 1, static_cast<char>(random.Next())); break;
        // Near its end the text grows: with 5 bytes left and a length of 12, 5 go and 12 zeros
        // come.
        case 3: text.replace(at, length, length, '\0'); break;
        case 4:
            // Among these are nestings deep enough to overflow a stack.
            text.insert(at, fmt::format("{}", fmt::join(std::vector(length << 10, scrap), "")));
            break;
        default: {
            // Finds what follows the next colon, up to a comma or brace: from index 0,
            // {"a":12,"b":3} loses its 12 to the scrap. With no colon left, npos + 1 wraps to 0
            // and the start of the text is replaced.
            const size_t value = std::min(text.find(':', at) + 1, text.size());
            text.replace(value, text.find_first_of(",}", value) - value, scrap);
        }
    }
}

}  // namespace

std::string Bend(Json& document, Random& random) {
    const auto [path, value] = AnyPlace(document, random);
    BendValue(*value, random);
    return fmt::format("{} = {:.60}", path, value->Dump());
}

std::string Break(Json document, Random& random) {
    for (int changes = random.Range(0, 3); changes > 0; --changes) {
        Bend(document, random);
    }
    if (random.Range(0, 3) == 0) {
        // Held apart from the document before the target is chosen, so even the whole document can
        // end up nested inside itself.
        Json other = AnyValue(document, random);
        *AnyPlace(document, random).second = std::move(other);
    }
    std::string text = document.Dump();
    // Of the five values from -2 to 2, three make no change, so about three texts in five stay as
    // dumped.
    for (int changes = random.Range(-2, 3); changes > 0; --changes) {
        BreakBytes(text, random);
    }
    return text;
}

}  // namespace marrowfen::Mutation
