// One offer of a rewarded advert, as the analytics and the server know it. Every offer reports
// through this, so that they all say the same things in the same order.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace marrowfen {

struct AdPlacement {
    // The offer pays in goods (物品), or does something for the player (功能).
    static constexpr std::string_view kGoods = "物品_XXXX";
    static constexpr std::string_view kFunction = "功能_XXXX";

    // The offer has become visible; its advert button was tapped.
    void SendButtonShow() const;
    void SendButtonClick() const;
    // From OnAdShow.
    void SendShow() const;
    // From WatchSuccess and WatchFailed: the advert report, and the closing analytics event.
    void ReportSuccess(int plf, const std::string& codeId) const;
    void ReportFailed(int opt, int errorCode, int plf, const std::string& codeId) const;

    // The advert location.
    int loc = 0;
    std::string position;
    std::string_view positionType = kGoods;

private:
    void Send(std::string_view eventName, Json::Object parameters) const;
};

}  // namespace marrowfen
