// What the game may know about the machine it runs on, reached as Shared<Device>().
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marrowfen {

// Such as "1.0.0".
std::string_view ApplicationVersion();

class Device {
public:
    // 32 hexadecimal digits, drawn once for each profile, so it tells nothing about the machine.
    std::string UniqueId() const;
    std::string Model() const;
    std::string OperatingSystem() const;

    // Whether any network other than the loopback is up.
    bool IsNetworkReachable() const;
    void PretendNetworkReachable(bool reachable) { _pretendedReachable = reachable; }

    // The system's clipboard while there is a window; otherwise one of the runtime's own.
    void SetClipboard(const std::string& text);
    std::string Clipboard() const;

private:
    std::optional<bool> _pretendedReachable;
    std::string _clipboard;
};

}  // namespace marrowfen
