// The one way an analytics event is sent. Config::Event has the names.
//
//     SendAnalytics(Config::Event::velmora_game_logout, {{"onlinetime", seconds}});
#pragma once

#include <string_view>

#include "engine/base/json.h"

namespace marrowfen {

// Hands the parameters, in their order, to the SDK's event log, and logs them.
void SendAnalytics(std::string_view eventName, Json::Object parameters);

namespace NativeBridgeManager {
// The device's name in the analytics, which the player can quote when asking for help.
std::string GetQnDeviceID();
}  // namespace NativeBridgeManager

}  // namespace marrowfen
