/*
 * Holds a JSON value as one variant and offers checked reads, lookups, edits and text output over
 * it. The As readers test the held kind and hand a mismatch to FailAs, which does not return;
 * Find, Set and the index operators are built on those readers, so they fail the same way. Dump
 * and DumpIndented both run the recursive Write, which passes the nesting depth down through
 * WriteEntries. An object is a plain vector of pairs, so a lookup is linear, and the order of
 * members counts in comparison.
 */
#include "engine/base/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/failure.h"

namespace marrowfen {
namespace {

// Depths from 0 up are real indents, so a negative one can stand for no line breaks at all.
constexpr int kCompact = -1;

template <class Real>
void WriteReal(std::string& out, Real value) {
    // JSON has no word for these, and the text must stay readable as a number.
    if (std::isnan(value)) {
        value = 0;
    } else if (std::isinf(value)) {
        value = std::copysign(std::numeric_limits<Real>::max(), value);
    }
    // Has to hold the longest fixed form, as the error code of to_chars is not looked at: the
    // smallest doubles take some 330 characters, the largest 309 digits.
    std::array<char, 400> digits{};
    char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr;
    const std::string_view text(digits.data(), end);
    out += text;
    // A whole real such as 3 comes out as "3"; the added fraction makes it "3.0", which parses
    // back as a real and not as an integer.
    if (text.find('.') == std::string_view::npos) {
        out += ".0";
    }
}

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

void WriteLineBreak(std::string& out, int depth) {
    if (depth != kCompact) {
        out += '\n';
        out.append(static_cast<size_t>(depth) * 2, ' ');
    }
}

template <class List, class WriteEntry>
void WriteEntries(std::string& out, const List& entries, int depth, WriteEntry write) {
    const int inner = depth == kCompact ? kCompact : depth + 1;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        WriteLineBreak(out, inner);
        write(entries[i], inner);
    }
    // An empty list stays "[]"; otherwise the closing bracket goes back to the parent's own
    // indent.
    if (!entries.empty()) {
        WriteLineBreak(out, depth);
    }
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(Whole whole) : _value(whole.value) {}
Json::Json(float value) : _value(value) {}
Json::Json(double value) : _value(value) {}
// Without this overload a literal would turn into a bool, since that conversion is preferred to
// building a string_view.
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array elements) : _value(std::move(elements)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}

bool Json::IsInteger() const {
    return std::holds_alternative<int64_t>(_value);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<float>(_value) ||
           std::holds_alternative<double>(_value);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(_value);
}

bool Json::IsObject() const {
    return std::holds_alternative<Object>(_value);
}

// Lists and objects are only named, as their text could be long; other values are quoted up to 40
// characters.
void Json::FailAs(std::string_view wanted) const {
    if (IsArray() || IsObject()) {
        Fail("expected {}, found {}", wanted, IsArray() ? "a list" : "an object");
    }
    Fail("expected {}, found {:.40}", wanted, Dump());
}

bool Json::AsBool() const {
    if (!IsBool()) {
        FailAs("true or false");
    }
    return std::get<bool>(_value);
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) {
        FailAs("a 32-bit whole number");
    }
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    // Integers leave early, because above 2^53 the way through double would lose digits.
    if (IsInteger()) {
        return std::get<int64_t>(_value);
    }
    const double value = AsDouble();
    // NaN differs from its own trunc and an infinity meets the range test, so neither reaches the
    // cast, which is undefined for them.
    if (value != std::trunc(value) || std::abs(value) >= 0x1p63) {
        FailAs("a whole number");
    }
    return static_cast<int64_t>(value);
}

float Json::AsFloat() const {
    const double value = AsDouble();
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        FailAs("a 32-bit real");
    }
    return static_cast<float>(value);
}

double Json::AsDouble() const {
    if (const auto* real = std::get_if<double>(&_value)) {
        return *real;
    }
    if (const auto* single = std::get_if<float>(&_value)) {
        return *single;
    }
    if (!IsInteger()) {
        FailAs("a number");
    }
    return static_cast<double>(std::get<int64_t>(_value));
}

const std::string& Json::AsString() const {
    if (!IsString()) {
        FailAs("a text");
    }
    return std::get<std::string>(_value);
}

const Json::Array& Json::AsArray() const {
    if (!IsArray()) {
        FailAs("a list");
    }
    return std::get<Array>(_value);
}

// The cast is sound as this object is not const. AsObject has no such twin, because its result can
// be the shared kEmpty.
Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    static const Object kEmpty;
    if (IsArray() && AsArray().empty()) {
        return kEmpty;
    }
    if (!IsObject()) {
        FailAs("an object");
    }
    return std::get<Object>(_value);
}

// With a repeated key the first member wins. The pointer lasts only until the object's vector
// changes.
const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : AsObject()) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    if (const Json* value = Find(key)) {
        return *value;
    }
    Fail("\"{}\" is missing", key);
}

const Json& Json::operator[](size_t index) const {
    if (index >= AsArray().size()) {
        Fail("a list of {} has no entry {}", AsArray().size(), index);
    }
    return AsArray()[index];
}

Json& Json::Set(std::string_view key, Json value) {
    // Null is tested first because AsObject fails on it. An empty array also becomes an object
    // here, so the std::get below cannot miss.
    if (IsNull() || AsObject().empty()) {
        _value = Object();
    }
    if (Json* member = Find(key)) {
        *member = std::move(value);
    } else {
        std::get<Object>(_value).emplace_back(key, std::move(value));
    }
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Only differing kinds go through double, so 1 equals 1.0 while two integers are still
    // compared exactly.
    if (IsNumber() && other.IsNumber() && _value.index() != other._value.index()) {
        return AsDouble() == other.AsDouble();
    }
    return _value == other._value;
}

std::string Json::Dump() const {
    std::string out;
    Write(out, kCompact);
    return out;
}

std::string Json::DumpIndented() const {
    std::string out;
    Write(out, 0);
    return out;
}

void Json::Write(std::string& out, int depth) const {
    if (IsNull()) {
        out += "null";
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (IsInteger()) {
        out += std::to_string(AsInt64());
    } else if (const auto* single = std::get_if<float>(&_value)) {
        // Kept apart from double: widened first, 0.1f would come out as 0.10000000149011612.
        WriteReal(out, *single);
    } else if (IsNumber()) {
        WriteReal(out, AsDouble());
    } else if (IsString()) {
        WriteString(out, AsString());
    } else if (IsArray()) {
        out += '[';
        WriteEntries(out, AsArray(), depth,
                     [&out](const Json& element, int inner) { element.Write(out, inner); });
        out += ']';
    } else {
        out += '{';
        WriteEntries(out, AsObject(), depth, [&out](const auto& member, int inner) {
            WriteString(out, member.first);
            out += inner == kCompact ? ":" : ": ";
            member.second.Write(out, inner);
        });
        out += '}';
    }
}

}  // namespace marrowfen
