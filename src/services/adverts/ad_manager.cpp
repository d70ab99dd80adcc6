/*
 * Carries a rewarded advert from loading to its outcome. ShowRewardAd opens a wait for one caller;
 * the advert's callbacks, or messages passed to NativeToGame, then only record how things went in
 * shared flags. OnFrame watches those flags and, shortly after the showing has ended, lets
 * HandOver close the wait and tell the caller. The held advert is dropped once it is used up, and
 * OnFrame also asks for a new one at intervals while none is held.
 */
#include "services/adverts/ad_manager.h"

#include <algorithm>
#include <cctype>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/native_bridge_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/log.h"
#include "engine/base/text_util.h"
#include "engine/platform/device.h"
#include "engine/scene/frame_time.h"
#include "services/analytics.h"
#include "services/sdk/main_thread_dispatcher.h"
#include "services/sdk/publisher_sdk.h"

namespace marrowfen {
namespace {

// Lets an advert's closing callbacks all arrive before it is judged.
constexpr float kHandOverSeconds = 0.2F;
constexpr int kOptEnded = 2;
constexpr int kVideoErrorCode = 10000;
constexpr int kLoadedCode = 2000;

std::string LowerCase(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for bytes from 128 up.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

AdSlot SlotOf(const std::string& slotId) {
    return {.androidSlotId = slotId,
            .iosSlotId = slotId,
            .playOrientation = 1,
            .isExpress = true,
            .userId = Config::UID(),
            .rewardAmount = 5,
            .rewardName = "金币",
            .mediaExtra = "media_extra"};
}

void Toast(const std::string& text) {
    EventManager::OnShowToast().BroadCastEvent("Toast", text);
}

}  // namespace

void AdManager::Init() {
    _deviceModel = LowerCase(Trimmed(Shared<Device>().Model()));
    Log::Info("当前机型为:{}", _deviceModel);
    // LoadRewardAd reads the slot from Config, so it has to be stored before the first load.
    Config::CodeId() = GETCodeId();
    LoadRewardAd();
}

std::string AdManager::GETCodeId() {
    std::string codeId = NativeBridgeManager::GetPositionID();
    Log::Info("codeId={}", codeId);
    return codeId;
}

bool AdManager::GetNetWorkState() {
    return Shared<Device>().IsNetworkReachable();
}

void AdManager::PrintD(std::string_view msg) {
    Log::Info("{}", msg);
}

Json::Object AdManager::SlotParameters() const {
    return {{"ad_type", "激励视频"}, {"rit_id", _posID}};
}

void AdManager::LoadRewardAd() {
    EventManager::OnAdLoaded().BroadCastEvent(true);
    if (Config::DEBUG()) {
        return;
    }
    if (IsRewardLoaded()) {
        Log::Error("广告已经加载");
        return;
    }
    // Analytics and the outcome calls read _posID, so it is set before the request goes out. Debug
    // mode has returned by now and leaves it empty.
    _posID = Config::CodeId();
    PrintD(_posID);
    RewardVideoLoadCallbacks callbacks;
    callbacks.onError = [this](int code, const std::string& text) { OnLoadError(code, text); };
    callbacks.onLoaded = [this](const auto& advert) { OnLoaded(advert); };
    // Both this callback and onLoaded end in Hold, and the advert that comes later replaces the
    // earlier one.
    callbacks.onCached = [this](const auto& advert) {
        PrintD("OnRewardVideoAdCached");
        Hold(advert);
    };
    Sdk().LoadRewardVideo(SlotOf(_posID), std::move(callbacks));
    SendAnalytics(Config::Event::velmora_game_request, SlotParameters());
}

// Does not ask again itself: while no advert is held, the timer in OnFrame does so once
// Ad_ReLoad_Interval has passed.
void AdManager::OnLoadError(int code, const std::string& message) const {
    Log::Info("OnRewardVideoAdError-- code : {}--message : {}", code, message);
    NativeBridgeManager::SendStatEvent("WvAd_LoadError");
    Log::Error("OnRewardError: {}", message);
    SendLoadResult(code);
}

void AdManager::OnLoaded(const std::shared_ptr<RewardVideoAd>& advert) {
    PrintD("OnRewardVideoAdLoad");
    Hold(advert);
    EventManager::OnAdLoaded().BroadCastEvent(true);
    NativeBridgeManager::SendStatEvent("WvAd_Loaded");
    SendLoadResult(kLoadedCode);
}

// An advert can be shown from the moment it is held, so it must be listened to from then on.
void AdManager::Hold(const std::shared_ptr<RewardVideoAd>& advert) {
    _rewardAd = advert;
    _rewardAd->SetCallbacks(InteractionCallbacks());
}

void AdManager::SendLoadResult(int code) const {
    Json::Object parameters = SlotParameters();
    parameters.emplace_back("ad_code", std::to_string(code));
    SendAnalytics(Config::Event::velmora_game_send, std::move(parameters));
}

RewardVideoCallbacks AdManager::InteractionCallbacks() {
    RewardVideoCallbacks callbacks;
    callbacks.onShow = [this] { OnShown(); };
    callbacks.onClose = [this] {
        PrintD("OnAdClose");
        EndShowing();
        // The old advert has to go first, because LoadRewardAd returns early while one is held.
        ReleaseAdObject();
        LoadRewardAd();
    };
    callbacks.onVideoError = [this] {
        PrintD("OnVideoError");
        // Unlike a close, an error starts no new load here; that is left to the timer in OnFrame.
        FailShowing();
        ReleaseAdObject();
    };
    callbacks.onRewardVerify = [this](bool verified, int, const std::string&) {
        OnRewardVerify(verified);
    };
    callbacks.onSkip = [this] {
        PrintD("OnSkippedVideo");
        ReleaseAdObject();
    };
    callbacks.onClick = [this] {
        PrintD("OnAdClick");
        EndShowing();
    };
    callbacks.onVideoComplete = [] { PrintD("OnVideoComplete"); };
    return callbacks;
}

void AdManager::OnShown() {
    PrintD("OnAdShow");
    if (IRewardAdCallBack* caller = Caller()) {
        caller->OnAdShow();
    }
}

// Marks the reward but does not end the wait, which goes on until the showing has ended. An
// unverified result leaves the mark as it was.
void AdManager::OnRewardVerify(bool verified) {
    PrintD("onVideoComplete");
    if (verified) {
        _isWillAward = true;
        _plf = 1;
        NativeBridgeManager::SendStatEvent("WvAd_Reward");
    }
    ReleaseAdObject();
}

void AdManager::ShowRewardAd(IRewardAdCallBack& callback) {
    if (_isWaitAd) {
        return;
    }
    if (Config::DEBUG()) {
        BeginWait(callback);
        // BeginWait clears the mark, so it is set afterwards. As _isShowAdIng stays false, the
        // caller gets its success after the hand-over delay without any advert.
        _isWillAward = true;
    } else if (Sdk().NeedsNetwork() && !GetNetWorkState()) {
        Toast("网络异常，请检查网络权限。");
    } else if (!IsRewardLoaded()) {
        Toast("广告获取失败，请稍后再试");
    } else {
        NativeBridgeManager::SendStatEvent("WvAd_Show");
        _rewardAd->Show();
        BeginWait(callback);
        // Holds back the hand-over in OnFrame until EndShowing clears it.
        _isShowAdIng = true;
    }
}

void AdManager::BeginWait(IRewardAdCallBack& callback) {
    auto* component = dynamic_cast<Component*>(&callback);
    _callback = &callback;
    // A component that is destroyed while waiting is simply not called. Any other caller is tied
    // to this manager's life, so it must itself stay alive until its outcome has come.
    _callbackLife = component ? component : this;
    _isWaitAd = true;
    // The last advert's verification may have come after its outcome.
    _isWillAward = false;
    // The sound stays off until HandOver sets the volume to 1, whatever the outcome.
    Shared<AudioMixer>().SetVolume(0);
}

void AdManager::EndShowing() {
    _isShowAdIng = false;
    _opt = kOptEnded;
}

void AdManager::FailShowing() {
    EndShowing();
    _errorCode = kVideoErrorCode;
}

void AdManager::OnFrame() {
    _loadTimer = IsRewardLoaded() ? 0 : _loadTimer + Time::Delta();
    if (_loadTimer >= Config::Ad_ReLoad_Interval) {
        _loadTimer = 0;
        LoadRewardAd();
    }
    if (_isWaitAd && !_isShowAdIng) {
        _showRewardDelay += Time::Delta();
        // With frames of 0.1 seconds the second one hands over, so a reward verified one frame
        // after the close still counts.
        if (_showRewardDelay >= kHandOverSeconds) {
            HandOver();
        }
    }
}

// The wait ends first, so that a caller that fails, or shows another advert, is told only once.
void AdManager::HandOver() {
    const bool isAwarded = std::exchange(_isWillAward, false);
    _isWaitAd = false;
    _showRewardDelay = 0;
    Shared<AudioMixer>().SetVolume(1);
    // A caller that is gone gets no outcome, but the wait has been closed and the sound restored
    // all the same.
    if (IRewardAdCallBack* caller = Caller(); caller && isAwarded) {
        caller->WatchSuccess(_plf, _posID);
    } else if (caller) {
        caller->WatchFailed(_opt, _errorCode, _plf, _posID);
    }
    NativeBridgeManager::SendStatEvent("Reward_CallBack_Total");
}

IRewardAdCallBack* AdManager::Caller() const {
    return _callbackLife ? _callback : nullptr;
}

void AdManager::NativeToGame(const std::string& msg) {
    PrintD(msg);
    // The message is captured by value, because the posted work runs after the caller's string may
    // be gone.
    Shared<MainThreadDispatcher>().Post([this, msg] { HandleMessage(msg); });
}

// Message "1" only marks the reward; "3" or "4" ends the showing. So "1" followed by "4" gives
// WatchSuccess, while "4" alone gives WatchFailed with opt 2.
void AdManager::HandleMessage(const std::string& msg) {
    if (msg == "1") {
        _isWillAward = true;
    } else if (msg == "3") {
        Log::Error("rewardVideoAd error");
        FailShowing();
    } else if (msg == "4") {
        PrintD("rewardVideoAd close");
        EndShowing();
        LoadRewardAd();
    } else if (msg == "5") {
        PrintD("rewardVideoAd show");
    }
}

}  // namespace marrowfen
