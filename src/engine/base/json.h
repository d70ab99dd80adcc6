// A JSON value, for baked content, the save and reports. Objects keep their keys in order, and a
// read of the wrong type or of a missing key fails.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace marrowfen {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json(Whole{static_cast<int64_t>(value)}) {}
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array elements);
    Json(Object members);

    // Out of line: inlining the variant's copies into every user slows the build.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    // Safe on outside text: fails on anything malformed or nested deeper than kMaxDepth.
    static Json Parse(std::string_view text);
    static constexpr size_t kMaxDepth = 96;

    // Reals are written in the shortest form that reads back the same (at 32 bits when they were
    // given as float), always with a fraction and never with an exponent.
    std::string Dump() const;
    std::string DumpIndented() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    // Integer reads take a real with no fraction, and fail on a number out of range.
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    // An empty array also reads as an empty object, since Lua cannot tell them apart.
    const Object& AsObject() const;

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    // Replaces the member or adds it at the end; a null value becomes an object first.
    Json& Set(std::string_view key, Json value);

    // Numbers compare by value, whatever their kind.
    bool operator==(const Json& other) const;

private:
    struct Whole {
        int64_t value;
    };
    explicit Json(Whole whole);

    [[noreturn]] void FailAs(std::string_view wanted) const;
    void Write(std::string& out, int depth) const;

    std::variant<std::monostate, bool, int64_t, float, double, std::string, Array, Object> _value;
};

}  // namespace marrowfen
