// The advert locations: the number that names each offer in the save and the reports, with its name
// in the analytics. The card boxes make their own, from their numbers.
#pragma once

#include "core/constants/kinds.h"
#include "services/adverts/ad_placement.h"

namespace marrowfen::AdLocations {

inline const AdPlacement kDoubleIncome{1, "物品_双倍收益"};
inline const AdPlacement kCar{2, "物品_学霸"};
inline const AdPlacement kLackMoney{3, "物品_校长"};
inline const AdPlacement kSchoolmaster{4, "物品_校长"};
inline const AdPlacement kOfflineProfit{5, "物品_双倍离线"};
inline const AdPlacement kNightSkip{6, "功能_跳过黑夜", AdPlacement::kFunction};
inline const AdPlacement kSpecialEvent{AdLocation::TASK, "物品_特殊事件"};
inline const AdPlacement kSevenLogin{ToInt(AdType::SevenLogin), "物品_七天登陆"};

// Null for None.
inline const AdPlacement* Of(AdsBehaviourTypeEnum type) {
    switch (type) {
        case AdsBehaviourTypeEnum::Car: return &kCar;
        case AdsBehaviourTypeEnum::LackMoney: return &kLackMoney;
        case AdsBehaviourTypeEnum::Schoolmaster: return &kSchoolmaster;
        case AdsBehaviourTypeEnum::DayToNight: return &kNightSkip;
        default: return nullptr;
    }
}

}  // namespace marrowfen::AdLocations
