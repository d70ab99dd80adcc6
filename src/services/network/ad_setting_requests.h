// The two requests by which a server could set an advert's cool-down and its reward. The game works
// both out itself, so they only complete the server's API. A callback gets -1 after an error or a
// refusal, and is not called when the answer is empty or junk.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/network/ad_reward.h"

namespace marrowfen::Zo {

namespace PostDataAdCD {

// Also sets Config::AdCD.
void Post(int loc, int type, std::function<void(float)> callback);

}  // namespace PostDataAdCD

namespace PostDataAdReward {

struct AdPostParam {
    std::string key;
    double value = 0;
};

// Also sets Config::AdReward.
void Post(int loc, std::function<void(double)> callback, const std::vector<AdPostParam>& paramList);
// `keys` are AdRewardEnum values; fails on one that `adReward` has no operation for.
void Post(int loc, const std::vector<int>& keys, const IAdReward& adReward,
          std::function<void(double)> callback);

}  // namespace PostDataAdReward
}  // namespace marrowfen::Zo
