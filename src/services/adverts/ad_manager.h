// The advert service: keeps one rewarded advert loaded, shows it for a caller and tells that caller
// how it ended. Made on first use, and kept for the whole run.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/mono_singleton.h"
#include "services/adverts/reward_ad_call_back.h"

namespace marrowfen {

class RewardVideoAd;
struct RewardVideoCallbacks;

class AdManager final : public MonoSingleton<AdManager> {
public:
    // The advert slot, from the bridge.
    static std::string GETCodeId();

    void LoadRewardAd();
    bool IsRewardLoaded() const { return _rewardAd != nullptr; }
    // The outcome comes in a later frame. With no network or no advert there is only a toast, and
    // while another outcome is awaited, nothing at all.
    void ShowRewardAd(IRewardAdCallBack& callback);
    // A caller is waiting for its outcome.
    bool IsWaiting() const { return _isWaitAd; }

    // A message from the application round the game: "1" rewarded, "3" failed, "4" closed,
    // "5" shown. It takes effect in the next frame.
    void NativeToGame(const std::string& msg);

    const std::string& getPosID() const { return _posID; }
    // "ad_type" and "rit_id", which every advert's analytics event carries.
    Json::Object SlotParameters() const;
    static bool GetNetWorkState();
    void DisposeAds() { ReleaseAdObject(); }
    void ReleaseAdObject() { _rewardAd.reset(); }
    static void PrintD(std::string_view msg);

private:
    void Init() override;
    void OnFrame() override;

    void OnLoadError(int code, const std::string& message) const;
    void OnLoaded(const std::shared_ptr<RewardVideoAd>& advert);
    void Hold(const std::shared_ptr<RewardVideoAd>& advert);
    void SendLoadResult(int code) const;
    RewardVideoCallbacks InteractionCallbacks();
    void OnShown();
    void OnRewardVerify(bool verified);
    void HandleMessage(const std::string& msg);
    void BeginWait(IRewardAdCallBack& callback);
    void EndShowing();
    void FailShowing();
    void HandOver();
    IRewardAdCallBack* Caller() const;

    // The advert report's platform: 1 once any reward was verified.
    int _plf = 0;
    std::string _posID;
    std::string _deviceModel;
    bool _isShowAdIng = false;
    bool _isWillAward = false;
    bool _isWaitAd = false;
    float _showRewardDelay = 0;
    // These two, like _plf, keep their values for later adverts.
    int _opt = 0;
    int _errorCode = 0;
    std::shared_ptr<RewardVideoAd> _rewardAd;
    IRewardAdCallBack* _callback = nullptr;
    // What _callback lives as long as: itself when it is a component, or else this manager.
    Ref<Component> _callbackLife;
    float _loadTimer = 0;
};

}  // namespace marrowfen
