// What the game needs of a publisher's SDK: start-up, rewarded video and an analytics log. One is
// installed for the whole run; unless another is, it is the game's own HouseSdk. Every callback
// must arrive on the main thread, and never inside the call that asked for it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace marrowfen {

enum class LoginMode { WithoutLogin };

struct SdkConfig {
    std::string appId;
    std::string appName;
    std::string companyName;
    std::string companyAddress;
    std::string privacyUpdated;
    std::string privacyEffective;
    std::string channel;
    bool debug = false;
    LoginMode loginMode = LoginMode::WithoutLogin;
};

struct AdSlot {
    std::string androidSlotId;
    std::string iosSlotId;
    int playOrientation = 0;
    bool isExpress = false;
    std::string userId;
    int rewardAmount = 0;
    std::string rewardName;
    std::string mediaExtra;
};

// An advert that is watched through goes show, complete, verify, close; one that is skipped goes
// show, skip, close. An error ends it with nothing after.
struct RewardVideoCallbacks {
    std::function<void()> onShow;
    std::function<void()> onClose;
    std::function<void()> onVideoError;
    std::function<void(bool verified, int amount, const std::string& name)> onRewardVerify;
    std::function<void()> onSkip;
    std::function<void()> onClick;
    std::function<void()> onVideoComplete;
};

// One loaded advert. Once shown, it plays to its end whether or not anyone still holds it.
class RewardVideoAd {
public:
    virtual ~RewardVideoAd() = default;

    virtual void SetCallbacks(RewardVideoCallbacks callbacks) = 0;
    virtual void Show() = 0;
};

// A load ends in an error, or else is first loaded and then cached.
struct RewardVideoLoadCallbacks {
    std::function<void(int code, const std::string& message)> onError;
    std::function<void(const std::shared_ptr<RewardVideoAd>&)> onLoaded;
    std::function<void(const std::shared_ptr<RewardVideoAd>&)> onCached;
};

class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;

    virtual void Init(const SdkConfig& config) = 0;
    // Asked for the permissions to request, once the player has agreed to the privacy policy.
    virtual void SetPrivacyPolicyCallback(std::function<std::vector<std::string>()> onAgree) = 0;
    virtual void AddInitCallback(std::function<void()> onSuccess) = 0;
    virtual void InitPerformanceAgent() = 0;

    // Whether its adverts come over the network.
    virtual bool NeedsNetwork() const = 0;
    virtual void LoadRewardVideo(const AdSlot& slot, RewardVideoLoadCallbacks callbacks) = 0;
    virtual void LogEvent(std::string_view name, const std::string& json) = 0;
    // What the event log calls this device.
    virtual std::string DeviceId() const = 0;
};

PublisherSdk& Sdk();
// Before the first use of Sdk().
void InstallSdk(std::unique_ptr<PublisherSdk> sdk);

}  // namespace marrowfen
