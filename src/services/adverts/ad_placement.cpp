/*
 * Reports what happens at one advert position. Each step of the advert becomes an analytics event
 * through Send, which adds the slot and the position to the event's own parameters; the two
 * outcome reports also post the result through NetworkManager first.
 */
#include "services/adverts/ad_placement.h"

#include "core/constants/config.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics.h"
#include "services/network/network_manager.h"

namespace marrowfen {
namespace {

// The advert report's codes.
constexpr int kRewardedVideo = 1;
constexpr int kWatchedThrough = 1;

}  // namespace

void AdPlacement::SendButtonShow() const {
    Send(Config::Event::velmora_game_button_show, {});
}

void AdPlacement::SendButtonClick() const {
    Send(Config::Event::velmora_game_button_click, {});
}

void AdPlacement::SendShow() const {
    Send(Config::Event::velmora_game_show,
         {{"rit_scene", "0"}, {"rit_scene_describe", positionType}});
}

void AdPlacement::ReportSuccess(int plf, const std::string& codeId) const {
    // A success has fixed codes, watched through and error 0, whereas ReportFailed passes on the
    // opt and error code it is given.
    NetworkManager::GetInstance().PostAD(loc, kRewardedVideo, kWatchedThrough, 0, plf, codeId);
    Send(Config::Event::velmora_game_show_end, {{"result", "成功"}});
}

void AdPlacement::ReportFailed(int opt, int errorCode, int plf, const std::string& codeId) const {
    NetworkManager::GetInstance().PostAD(loc, kRewardedVideo, opt, errorCode, plf, codeId);
    Send(Config::Event::velmora_game_show_end, {{"result", "失败"}});
}

void AdPlacement::Send(std::string_view eventName, Json::Object parameters) const {
    const Json::Object slot = AdManager::GetInstance().SlotParameters();
    // The event's own parameters stay in front: for SendShow the order is rit_scene,
    // rit_scene_describe, ad_type, rit_id, ad_position_type, ad_position.
    parameters.insert(parameters.end(), slot.begin(), slot.end());
    parameters.emplace_back("ad_position_type", positionType);
    parameters.emplace_back("ad_position", position);
    SendAnalytics(eventName, std::move(parameters));
}

}  // namespace marrowfen
