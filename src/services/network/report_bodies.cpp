/*
 * Builds the bodies by laying blocks of members end to end: Joined appends one object to another,
 * and Sender gives the block about the app, the user and the device. The place of that block is
 * part of each format: it leads in AppInfo, CostInfo and CustomEvent, but follows the advert's
 * numbers in AdInfo. Sender reads the channel and the user id from Config, so they must be filled
 * in before a report is built.
 */
#include "services/network/report_bodies.h"

#include "core/constants/config.h"
#include "core/native_bridge_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/local_time.h"
#include "engine/scene/runtime.h"

namespace marrowfen::ReportBodies {
namespace {

Json Joined(Json::Object first, const Json::Object& second) {
    // Appends without looking for equal keys, so the two parts must not share one.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Who is reporting.
Json::Object Sender() {
    const Device& device = Shared<Device>();
    return {{"pkg", Config::Pkg},   {"chn", Config::Channel()}, {"ver", ApplicationVersion()},
            {"uid", Config::UID()}, {"dev", device.Model()},    {"os", device.OperatingSystem()}};
}

Json UserInfo() {
    // These are constant zeros; the player's progress travels in dataInfo.
    return Json::Object{{"activeDate", 0}, {"shareNum", 0}, {"shareCount", 0},
                        {"pass", 0},       {"level", 0},    {"guide", 0}};
}

std::string ReportTime() {
    const LocalTime now = LocalTime::Now();
    // Month first and padded to a fixed width: month 3, day 5 begins with 03/05, and 7 hours, 4
    // minutes, 9 seconds end it with 07:04:09.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", now.month, now.day, now.year,
                       now.hour, now.minute, now.second);
}

}  // namespace

Json AppInfo() {
    return Joined(Sender(), {{"deviceId", NativeBridgeManager::GetDeviceID()},
                             {"imei", NativeBridgeManager::GetImei()},
                             {"androidId", NativeBridgeManager::GetAndroidID()},
                             {"sceneId", Config::sceneId()},
                             {"oaid", NativeBridgeManager::GetOaid()},
                             {"sig", NativeBridgeManager::GetSign()}});
}

Json GameInfo(const Json& dataInfo, bool isFirstSend) {
    // sceneId is sent twice, here at the top level and inside appInfo.
    return Json::Object{{"appInfo", AppInfo()},
                        {"userInfo", UserInfo()},
                        {"dataInfo", dataInfo},
                        {"isFirstSend", isFirstSend},
                        {"sceneId", Config::sceneId()}};
}

Json AdInfo(int loc, int type, int opt, int errorCode, int plf, const std::string& codeId) {
    // Joined in two steps because the sender's block stands between the advert's numbers and
    // `plf`.
    const Json head =
        Joined({{"loc", loc}, {"type", type}, {"opt", opt}, {"errorCode", errorCode}}, Sender());
    return Joined(head.AsObject(), {{"plf", plf},
                                    {"codeId", codeId},
                                    {"sceneId", Config::sceneId()},
                                    {"sig", NativeBridgeManager::GetSign()},
                                    {"url", NativeBridgeManager::GetUrl()}});
}

Json CostInfo(int type, int opt) {
    return Joined(Sender(), {{"type", type}, {"opt", opt}, {"sceneId", Config::sceneId()}});
}

Json CustomEvent(std::string_view key, const std::string& value) {
    return Joined(Sender(), {{"reportTime", ReportTime()}, {"key", key}, {"value", value}});
}

Json PostDataBase(Json::Object own) {
    const Device& device = Shared<Device>();
    // Sender does not fit here, since its keys come in another order, with uid before dev. The
    // channel and uid are read from the bridge and the device instead of Config.
    return Joined(std::move(own), {{"sceneId", Config::sceneId()},
                                   {"pkg", Config::Pkg},
                                   {"chn", NativeBridgeManager::getChannel()},
                                   {"ver", ApplicationVersion()},
                                   {"dev", device.Model()},
                                   {"os", device.OperatingSystem()},
                                   {"uid", device.UniqueId()}});
}

}  // namespace marrowfen::ReportBodies
