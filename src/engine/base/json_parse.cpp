// The only file that includes the JSON library, which is slow to compile.
#include <nlohmann/json.hpp>

#include "engine/base/failure.h"
#include "engine/base/json.h"

namespace marrowfen {
namespace {

// Builds a Json from the parser's events, without recursion.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    // Integers without a minus sign arrive here; 9223372036854775807 still fits int64_t, and one
    // more turns into a double.
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::string_view(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Open(true); }
    bool key(string_t& name) override {
        // The null holds the place until Add fills it with the value that follows. A repeated key
        // is kept as a second member.
        _open.back().members.emplace_back(name, Json());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(false); }
    bool end_array() override { return Close(); }

    bool parse_error(size_t position, const std::string&,
                     const nlohmann::detail::exception&) override {
        // Fail does not return, so Parse need not look at the result of sax_parse.
        Fail("not valid JSON at byte {}", position);
    }

private:
    struct Container {
        bool isObject = false;
        Json::Array elements;
        Json::Object members;
    };

    // Puts a finished value where it belongs: the result when nothing is open, the last key of the
    // innermost object, or the end of the innermost array.
    bool Add(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (_open.back().isObject) {
            _open.back().members.back().second = std::move(value);
        } else {
            _open.back().elements.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        // Tested before the push, so 96 open containers pass and the 97th fails. Json::Write
        // recurses once per level, which this bounds for parsed values.
        if (_open.size() == Json::kMaxDepth) {
            Fail("JSON nested deeper than {}", Json::kMaxDepth);
        }
        _open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close() {
        // Taken out before the pop, so that Add sees the parent as the innermost container: in
        // {"a":[1]} the closed list replaces the null under "a".
        Container done = std::move(_open.back());
        _open.pop_back();
        done.members.shrink_to_fit();
        done.elements.shrink_to_fit();
        return Add(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.elements)));
    }

    std::vector<Container> _open;
    Json _result;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeResult();
}

}  // namespace marrowfen
