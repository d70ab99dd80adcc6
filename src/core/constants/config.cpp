/*
 * Keeps the game's changeable settings in one shared object and works out the prices, waits and
 * rewards that grow with a count. Most accessors return a reference, so callers read and write the
 * setting in place, as the heartbeat does when it adds to onlineTime. The formulas take their
 * inputs as arguments and return a result, except for the rubbish factor, which is stored among
 * the settings.
 */
#include "core/constants/config.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
inline namespace Constant {
namespace Config {
namespace {

constexpr float kPricePerBedroom = 2.5F;
constexpr float kPricePerDormitory = 5;
constexpr int kMaxCountedAdverts = 100;
constexpr int kMaxCountedRefusals = 10;
constexpr float kRubbishExponent = 0.625F;
constexpr float kRubbishScale = 0.035F;

struct Settings {
    bool debug = false;
    std::string channel = "unknow";
    std::string uid;
    std::string codeId;
    std::string url;
    bool isFirstLogin = false;
    int onlineTime = 0;
    float adCd = 0;
    double adReward = 0;
    int stayAdTime = 0;
    float rubbishFactor = 1;
};

// Halves go up. Rounding in single precision lets 1.035, which is stored a little short, be a half.
float TwoDecimals(float value) {
    return std::round(value * 100) / 100;
}

}  // namespace

bool& DEBUG() {
    return Shared<Settings>().debug;
}

std::string& Channel() {
    return Shared<Settings>().channel;
}

std::string& UID() {
    return Shared<Settings>().uid;
}

std::string& CodeId() {
    return Shared<Settings>().codeId;
}

std::string& cur_url() {
    return Shared<Settings>().url;
}

bool& isFirstLogin() {
    return Shared<Settings>().isFirstLogin;
}

int& onlineTime() {
    return Shared<Settings>().onlineTime;
}

float& AdCD() {
    return Shared<Settings>().adCd;
}

double& AdReward() {
    return Shared<Settings>().adReward;
}

int& StayAdTime() {
    return Shared<Settings>().stayAdTime;
}

float& RubbishFactor() {
    return Shared<Settings>().rubbishFactor;
}

// Follows the current map on each call, so there is no copy to keep in step.
int sceneId() {
    return ToInt(Global::curMapID());
}

// The price grows 2.5 times with each built room and 5 times with each dormitory. A base of 100
// with 3 rooms built in dormitory index 1 gives 6.25 * 100 * 5 = 3125. One built room leaves the
// base as it is, and none gives 0.4 of it.
float GetSuShePrice(float price, int builtRooms, int buildIdx) {
    return std::pow(kPricePerBedroom, static_cast<float>(builtRooms - 1)) * price *
           std::pow(kPricePerDormitory, static_cast<float>(buildIdx));
}

// The wait goes up in steps. With a base of 60, a countStep of 10 and a cdStep of 30, 25 adverts
// make two full steps and so 120. Counts above 100 add nothing more, and countStep must not be
// zero.
float GetCurAdCd(int count, int baseCd, float countStep, float cdStep) {
    const auto counted = static_cast<float>(std::min(count, kMaxCountedAdverts));
    return std::floor(counted / countStep) * cdStep + static_cast<float>(baseCd);
}

// A multiplier that starts at 1 and stops growing after 10 refusals. With a scale of 0.1 and an
// exponent of 0.5, 4 refusals give 2 * 0.1 + 1 = 1.2.
float GetCurAdReward(int refuseCount, float scale, float exponent) {
    const auto counted = static_cast<float>(std::min(refuseCount, kMaxCountedRefusals));
    return TwoDecimals(std::pow(counted, exponent) * scale + 1);
}

// Has no upper limit, unlike the two above, but grows ever more slowly. A count of 0 gives 1, a
// count of 1 gives 1.035 and so 1.04, and 16 gives about 1.198 and so 1.2.
void RefreshRubbishFactor(int count) {
    RubbishFactor() =
        TwoDecimals(std::pow(static_cast<float>(count), kRubbishExponent) * kRubbishScale + 1);
}

}  // namespace Config
}  // namespace Constant
}  // namespace marrowfen
