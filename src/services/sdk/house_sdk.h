// The game's own SDK, which needs no network: its advert is a full-screen card about the campus,
// and its analytics log is a file in the profile.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "services/sdk/publisher_sdk.h"

namespace marrowfen {

// How the adverts end. All but Manual do so by themselves, for tests and tools; None never loads.
enum class AdvertEnding { Manual, Reward, Skip, Error, None };

class HouseSdk final : public PublisherSdk {
public:
    // One JSON object a line. At its limit it becomes the one older file, ending in ".1". Anything
    // but a regular file in the place of either is passed over with a warning, and the game plays
    // on, as is an event that would leave less than the kept room free on the profile's disk.
    static constexpr std::string_view kEventFile = "analytics.jsonl";
    static constexpr uintmax_t kEventFileBytes = uintmax_t{256} << 10;

    // Keeps the room that the saves need.
    HouseSdk();
    explicit HouseSdk(uintmax_t keptFree) : _keptFree(keptFree) {}

    static AdvertEnding& Ending();

    void Init(const SdkConfig& config) override;
    // Nothing leaves the machine, so there is nothing to agree to and no permission to ask for.
    void SetPrivacyPolicyCallback(std::function<std::vector<std::string>()>) override {}
    void AddInitCallback(std::function<void()> onSuccess) override;
    // It measures nothing.
    void InitPerformanceAgent() override {}

    bool NeedsNetwork() const override { return false; }
    void LoadRewardVideo(const AdSlot& slot, RewardVideoLoadCallbacks callbacks) override;
    void LogEvent(std::string_view name, const std::string& json) override;
    std::string DeviceId() const override;

private:
    uintmax_t _keptFree;
    int _advertsLoaded = 0;
    // Why events could not be kept, each warned of once.
    std::set<std::string> _passedOver;
};

}  // namespace marrowfen
