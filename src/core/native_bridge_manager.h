// What the game asks of the device and of its distributor. The channel, the advert slot, the
// signature and the report text come from the profile's settings.json; these are the defaults:
//
//     {"channel": "desktop", "positionId": "reward-1", "sign": "unsigned", "url": ""}
//
// It is read once in a run.
#pragma once

#include <string>
#include <string_view>

namespace marrowfen::NativeBridgeManager {

std::string getChannel();
// The advert slot.
std::string GetPositionID();
std::string GetSign();
// A text carried by the advert reports.
std::string GetUrl();
// Random, and made once for each profile.
std::string GetDeviceID();
// A desktop has none of a phone's identifiers.
inline std::string GetImei() {
    return {};
}
inline std::string GetAndroidID() {
    return {};
}
inline std::string GetOaid() {
    return {};
}
bool IsDebug();
// A one-word analytics event.
void SendStatEvent(std::string_view eventName);
// The tuning of advert location 2, 3 or 4: the base cool-down, the count and cool-down steps of
// Config::GetCurAdCd, then the scale and exponent of Config::GetCurAdReward.
std::string GetAdParam(int type);

}  // namespace marrowfen::NativeBridgeManager
