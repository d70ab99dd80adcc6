/*
 * Turns an event's parameters into indented JSON once, so that the SDK and the log get the same
 * text.
 */
#include "services/analytics.h"

#include "engine/base/log.h"
#include "services/sdk/publisher_sdk.h"

namespace marrowfen {

void SendAnalytics(std::string_view eventName, Json::Object parameters) {
    const std::string json = Json(std::move(parameters)).DumpIndented();
    Sdk().LogEvent(eventName, json);
    Log::Info("事件类型={}  json={}", eventName, json);
}

std::string NativeBridgeManager::GetQnDeviceID() {
    return Sdk().DeviceId();
}

}  // namespace marrowfen
