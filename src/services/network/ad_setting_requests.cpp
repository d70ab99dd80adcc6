/*
 * Both requests go through Ask, which posts the caller's members together with the common ones and
 * turns the reply into one number. A Question holds what differs between them: the path, the
 * member of "data" to read and the texts for the log. Each callback stores the number in Config
 * before handing it on, so a -1 is stored there as well. The reward request that takes keys first
 * looks their values up locally, then calls the one that takes finished parameters.
 */
#include "services/network/ad_setting_requests.h"

#include "engine/base/enum_names.h"
#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "services/network/report_bodies.h"
#include "services/network/server_requests.h"

namespace marrowfen::Zo {
namespace {

constexpr double kNoValue = -1;

struct Question {
    std::string_view path;
    // The member of the answer's "data" that holds the value.
    std::string_view member;
    // For the log.
    std::string_view success;
    std::string_view name;
};

constexpr Question kCoolDown{"/report/adv/behavior/report", "time", "广告CD数据 发送成功:", "AdCD"};
constexpr Question kReward{"/game/value/get", "value", "广告Reward数据 发送成功:", "AdReward"};

double ValueIn(const Json& answer, const Question& question) {
    const Json* busCode = answer.Find("busCode");
    // A missing busCode counts as acceptance; one other than 0 is a refusal.
    if (busCode && busCode->AsInt() != 0) {
        return kNoValue;
    }
    const double value = answer["data"][question.member].AsDouble();
    Log::Info("{}:{}", question.name, value);
    return value;
}

void Ask(const Question& question, Json::Object own, std::function<void(double)> onValue) {
    HttpRequest request = PostRequest(question.path, ReportBodies::PostDataBase(std::move(own)));
    request.timeoutSeconds = Config::Timeout;
    SendToServer(std::move(request), [question, onValue](const HttpReply& reply) {
        double value = kNoValue;
        const auto read = [&](const Json& answer) {
            Log::Info("{}{}", question.success, reply.body);
            value = ValueIn(answer, question);
        };
        // With an error the body is not read and `value` is still kNoValue. A status other than
        // 200, an empty body or unusable JSON makes ReadReply false, and then `onValue` is not
        // called.
        if (!reply.error.empty() || ReadReply(reply, read)) {
            onValue(value);
        }
    });
}

double LocalValue(const IAdReward& adReward, AdRewardEnum key) {
    switch (key) {
        case AdRewardEnum::stayAdTime: return adReward.stayAdTime();
        case AdRewardEnum::diamond: return adReward.diamond();
        case AdRewardEnum::money: return adReward.money();
        // Reached by the enumerators without a case, such as aiCount. The list is finished before
        // the request is made, so one bad key means that nothing is sent.
        default: Fail("there is no local value for the reward key {}", ToInt(key));
    }
}

}  // namespace

void PostDataAdCD::Post(int loc, int type, std::function<void(float)> callback) {
    Ask(kCoolDown, {{"loc", loc}, {"type", type}, {"stayTime", Config::StayAdTime()}},
        [callback = std::move(callback)](double value) {
            callback(Config::AdCD() = static_cast<float>(value));
        });
}

void PostDataAdReward::Post(int loc, std::function<void(double)> callback,
                            const std::vector<AdPostParam>& paramList) {
    Json::Array list;
    for (const AdPostParam& param : paramList) {
        list.emplace_back(Json::Object{{"key", param.key}, {"value", param.value}});
    }
    Ask(kReward, {{"loc", loc}, {"paramList", list}},
        [callback = std::move(callback)](double value) { callback(Config::AdReward() = value); });
}

void PostDataAdReward::Post(int loc, const std::vector<int>& keys, const IAdReward& adReward,
                            std::function<void(double)> callback) {
    std::vector<AdPostParam> paramList;
    for (const int number : keys) {
        // The numbers are the positions in AdRewardEnum, counted from 0: with AdReward, the keys 3
        // and 5 stand for diamond and money, and give 1 each.
        const auto key = static_cast<AdRewardEnum>(number);
        paramList.push_back({std::string(EnumName(key)), LocalValue(adReward, key)});
        Log::Error("{} 本地返回值：{}", paramList.back().key, paramList.back().value);
    }
    Post(loc, std::move(callback), paramList);
}

}  // namespace marrowfen::Zo
