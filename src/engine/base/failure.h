// How code gives up on one call. A Failure unwinds to the runtime, which logs it, counts it and
// goes on with the next component, routine or callback.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace marrowfen {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

// Logs a caught failure and counts it on the current runtime.
void ReportFailure(std::string_view where, const std::exception& error);

// Runs one call that must not take its neighbours down with it. False when it failed.
template <class Call>
bool Guarded(std::string_view where, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportFailure(where, error);
        return false;
    }
}

}  // namespace marrowfen
