// The local values that a server may work an advert's reward out from.
#pragma once

#include "core/constants/config.h"

namespace marrowfen::Zo {

enum class AdRewardEnum { none, profitPerSecond, stayAdTime, diamond, aiCount, money };

class IAdReward {
public:
    virtual ~IAdReward() = default;

    virtual double stayAdTime() const = 0;
    virtual double diamond() const = 0;
    virtual double money() const = 0;
};

class AdReward final : public IAdReward {
public:
    double stayAdTime() const override { return Config::StayAdTime(); }
    double diamond() const override { return 1; }
    double money() const override { return 1; }
};

}  // namespace marrowfen::Zo
