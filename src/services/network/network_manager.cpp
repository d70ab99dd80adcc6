/*
 * Init settles the base address, the channel and the user id in Config, where the request and
 * report builders look for them, so it has to run before anything is sent. GetServerTime is the
 * request whose reply moves TimeUtil::ServerTime, and a flag keeps it to one at a time. The
 * reports build a body, post it and at most log the reply.
 */
#include "services/network/network_manager.h"

#include "core/constants/config.h"
#include "core/global.h"
#include "core/native_bridge_manager.h"
#include "core/time_util.h"
#include "data/game_data_manager.h"
#include "data/save/save_json.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/storage/preferences.h"
#include "services/network/built_in_server.h"
#include "services/network/online_parameters.h"
#include "services/network/report_bodies.h"
#include "services/network/server_requests.h"

namespace marrowfen {
namespace {

constexpr std::string_view kUrlKey = "appInfo_url";
constexpr std::string_view kUidKey = "appInfo_uid";
// The last moment of the year 9999, less a day for any time zone.
constexpr int64_t kLatestTimeMs = 253'402'214'400'000;

std::string StoredBaseUrl() {
    auto& preferences = Shared<Preferences>();
    // The choice is made once. With nothing stored, a save without a login date gets new_url and
    // any other gets old_url; later calls return the stored address, even when the save has a date
    // by then.
    if (preferences.GetString(kUrlKey).empty()) {
        const bool isFresh = GameDataManager::instance().GetData().lastLoginDate.empty();
        preferences.SetString(kUrlKey, isFresh ? Config::new_url : Config::old_url);
    }
    return preferences.GetString(kUrlKey);
}

// Never stored: reports stop leaving the machine as soon as the setting goes.
std::string ConfiguredBaseUrl() {
    const std::string& option = Runtime::Current().Options().serverUrl;
    std::string url = option.empty() ? Shared<Settings>().Text("server") : option;
    // Paths bring their own leading slash, so "host//" is cut to "host". When the text is empty or
    // all slashes, the search gives npos, npos + 1 wraps to 0 and everything goes, which Init
    // takes as not configured.
    url.erase(url.find_last_not_of('/') + 1);
    return url;
}

// A missing member counts as 0.
int64_t TimeIn(const Json& reply) {
    const Json* data = reply.Find("data");
    const Json* time = data && !data->IsNull() ? data->Find("time") : nullptr;
    const int64_t unixMs = time ? time->AsInt64() : 0;
    if (unixMs < 0 || unixMs > kLatestTimeMs) {
        // ReadReply catches this, and the failure comes before the assignment, so ServerTime stays
        // as it was.
        Fail("{} is not a time", unixMs);
    }
    return unixMs;
}

void CallIfGiven(const std::function<void()>& call) {
    if (call) {
        call();
    }
}

// With no `success` text the reply is dropped.
void Report(std::string_view path, const Json& body, std::string_view success = {}) {
    // The callback keeps only a view of `success`, so the text must outlive the request; the
    // callers pass literals.
    SendToServer(PostRequest(path, body), [success](const HttpReply& reply) {
        if (reply.status == kHttpOk && !success.empty()) {
            Log::Info("{}{}", success, reply.body);
        }
    });
}

}  // namespace

// The map is read when the object is built, not when it is sent.
NetworkManager::LevelData::LevelData(int bIdx, int rIdx, int iIdx, int boughtType, int boughtLevel)
    : mapId(ToInt(Global::curMapID())),
      buildingId(bIdx),
      roomId(rIdx),
      itemId(iIdx),
      levelType(boughtType),
      level(boughtLevel) {}

void NetworkManager::Init() {
    StartBuiltInServer();
    // Called even when another address is configured, so the first run settles the stored one
    // either way.
    const std::string stored = StoredBaseUrl();
    const std::string configured = ConfiguredBaseUrl();
    Config::cur_url() = configured.empty() ? stored : configured;
    Log::Info("url={}", WithoutPassword(Config::cur_url()));
    Config::Channel() = NativeBridgeManager::getChannel();
    Config::UID() = GETAppInfoUid();
}

std::string NetworkManager::GETAppInfoUid() {
    // Written on each call, so a changed device identifier replaces the one stored before.
    Shared<Preferences>().SetString(kUidKey, Shared<Device>().UniqueId());
    return Shared<Preferences>().GetString(kUidKey);
}

void NetworkManager::GetServerTime(std::function<void()> cb, std::function<void()> error) {
    // Tests and sets the flag in one step; the first caller finds false and goes on.
    if (std::exchange(IsGettingNetWork, true)) {
        return;
    }
    const auto setTime = [](const Json& answer) {
        TimeUtil::ServerTime() = TimeUtil::LongTimeStampToDateTime(TimeIn(answer));
    };
    SendToServer(GetRequest(kTimePath), [=, this](const HttpReply& reply) {
        // Cleared before the callbacks run, so that either of them may ask for the time again.
        IsGettingNetWork = false;
        // A status other than 200 calls `error` and a usable time calls `cb`. A 200 whose body is
        // empty or unusable calls neither.
        if (reply.status != kHttpOk) {
            CallIfGiven(error);
        } else if (ReadReply(reply, setTime)) {
            CallIfGiven(cb);
        }
    });
}

void NetworkManager::PostStart() const {
    Log::Info("uid={}", Config::UID());
    Log::Info("channel={}", Config::Channel());
    Report("/report/count/start", ReportBodies::AppInfo(), "Start 发送成功:");
}

void NetworkManager::PostGame(bool isFirstSend, bool isSendSave) const {
    // The whole save goes into the report when asked for, and a null takes its place otherwise.
    const Json save = isSendSave ? ToJson(GameDataManager::instance().GetData()) : Json();
    Report("/report/count/data", ReportBodies::GameInfo(save, isFirstSend));
}

void NetworkManager::PostAD(int loc, int type, int opt, int errorCode, int plf,
                            const std::string& codeId) const {
    if (Config::DEBUG()) {
        return;
    }
    Log::Info("codeId={}", codeId);
    const Json body = ReportBodies::AdInfo(loc, type, opt, errorCode, plf, codeId);
    // Unlike Report, this logs a 200 only when the reply has a body.
    SendToServer(PostRequest("/report/count/adv", body), [](const HttpReply& reply) {
        if (HasText(reply)) {
            Log::Info("广告数据 发送成功:{}", reply.body);
        }
    });
}

void NetworkManager::PostData(int type, int opt) const {
    Report("/report/count/cost", ReportBodies::CostInfo(type, opt), "砖石 发送成功:");
}

void NetworkManager::PostCustomEvent(const LevelData& levelData) const {
    const Json value =
        Json::Object{{"mapId", levelData.mapId},         {"buildingId", levelData.buildingId},
                     {"roomId", levelData.roomId},       {"itemId", levelData.itemId},
                     {"levelType", levelData.levelType}, {"level", levelData.level}};
    // The event's value is a string, so the purchase travels as JSON text inside the JSON body.
    Report("/report/event/report", ReportBodies::CustomEvent("school_level", value.Dump()),
           "自定义事件 发送成功:");
}

void NetworkManager::PostAdConfig() const {
    const std::string path =
        fmt::format("/analyze/online/param?pkg={}&chn=ANDROID&ver=all", Config::Pkg);
    SendToServer(GetRequest(path), [](const HttpReply& reply) {
        // A value of the wrong kind fails inside ReadReply and ends as a line in the log.
        ReadReply(reply, [](const Json& answer) { AdConfig::From(answer); });
    });
}

void NetworkManager::PostGetGameData(int loc, float value, IDataListener* listener) {
    Start(GetGameData(loc, value, listener));
}

Routine NetworkManager::GetGameData(int /*loc*/, float value, IDataListener* listener) {
    // Nothing is awaited before this, and `failure` is not called on this path.
    if (listener) {
        listener->getData(value);
    }
    co_return;
}

}  // namespace marrowfen
