/*
 * Answers questions about the machine through SDL and the Linux system interfaces, with a fallback
 * where a source may be missing. The device id is made on first request and kept in the
 * preferences.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/scene/runtime.h"
#include "engine/storage/preferences.h"

namespace marrowfen {
namespace {

constexpr std::string_view kIdPreference = "deviceId";

utsname Kernel() {
    // Zeroed, so that the strings are empty if uname fails.
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

bool HasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string_view ApplicationVersion() {
    return MARROWFEN_VERSION;
}

std::string Device::UniqueId() const {
    auto& preferences = Shared<Preferences>();
    if (preferences.GetString(kIdPreference).empty()) {
        // Not from Rng(), whose draws must not depend on whether the profile is new.
        Random random(~Runtime::Current().Options().seed);
        // Drawn in a statement of its own because the order in which arguments are evaluated is
        // unspecified. The same seed thus gives the same 32 digits.
        const uint64_t high = random.Next();
        preferences.SetString(kIdPreference, fmt::format("{:016x}{:016x}", high, random.Next()));
    }
    return preferences.GetString(kIdPreference);
}

std::string Device::Model() const {
    std::string model;
    // An unreadable file leaves the name empty, which leads to the fallback.
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
    return model.empty() ? fmt::format("PC ({})", Kernel().machine) : model;
}

std::string Device::OperatingSystem() const {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

bool Device::IsNetworkReachable() const {
    if (_pretendedReachable) {
        return *_pretendedReachable;
    }
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // One running interface other than loopback is enough; no connection is tried.
        reachable |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return reachable;
}

void Device::SetClipboard(const std::string& text) {
    // Kept even with a window, though Clipboard() reads it only when there is none.
    _clipboard = text;
    if (HasWindow()) {
        SDL_SetClipboardText(text.c_str());
    }
}

std::string Device::Clipboard() const {
    if (!HasWindow()) {
        return _clipboard;
    }
    // SDL allocates the text for the caller. The returned string copies it before the pointer
    // frees it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

}  // namespace marrowfen
