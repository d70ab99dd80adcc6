#include "services/sdk/house_sdk.h"

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/content/template.h"
#include "engine/platform/device.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "services/sdk/advert_card.h"
#include "services/sdk/main_thread_dispatcher.h"

namespace marrowfen {
namespace {

constexpr int kNoAdvertCode = 20001;

class HouseAdvert final : public RewardVideoAd {
public:
    HouseAdvert(AdSlot slot, int number) : _slot(std::move(slot)), _number(number) {}

    void SetCallbacks(RewardVideoCallbacks callbacks) override {
        _callbacks = std::move(callbacks);
    }

    void Show() override {
        Node& card = Instantiate(AdvertCard::kTemplate);
        card.KeepAcrossLoads();
        card.Get<AdvertCard>().Play(_number, _slot, _callbacks);
    }

private:
    AdSlot _slot;
    int _number;
    RewardVideoCallbacks _callbacks;
};

}  // namespace

AdvertEnding& HouseSdk::Ending() {
    struct Choice {
        AdvertEnding ending = AdvertEnding::Manual;
    };
    return Shared<Choice>().ending;
}

void HouseSdk::Init(const SdkConfig& config) {
    Log::Info("starting the SDK as {} on channel {}", config.appName, config.channel);
}

void HouseSdk::AddInitCallback(std::function<void()> onSuccess) {
    Shared<MainThreadDispatcher>().Post(std::move(onSuccess));
}

void HouseSdk::LoadRewardVideo(const AdSlot& slot, RewardVideoLoadCallbacks callbacks) {
    const auto advert = std::make_shared<HouseAdvert>(slot, _advertsLoaded++);
    Shared<MainThreadDispatcher>().Post([advert, callbacks = std::move(callbacks)] {
        if (Ending() == AdvertEnding::None) {
            callbacks.onError(kNoAdvertCode, "there is no advert to show");
            return;
        }
        callbacks.onLoaded(advert);
        callbacks.onCached(advert);
    });
}

std::string HouseSdk::DeviceId() const {
    return Shared<Device>().UniqueId();
}

void HouseSdk::LogEvent(std::string_view name, const std::string& json) {
    const std::string& profile = Runtime::Current().Options().profileDir;
    if (profile.empty()) {
        return;
    }
    const Json record =
        Json::Object{{"time", Time::WallClockMs()}, {"event", name}, {"params", Json::Parse(json)}};
    const std::string line = record.Dump() + '\n';
    const std::string path = fmt::format("{}/{}", profile, kEventFile);
    // An event that cannot be written is not worth disturbing the game for, and one larger than a
    // whole file would break the bound.
    if (line.size() > kEventFileBytes) {
        Log::Warning("the analytics event {} is too large to keep", name);
        return;
    }

    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size + line.size() > kEventFileBytes) {
        std::filesystem::rename(path, path + ".1", error);
        if (error) {
            return;
        }
    }
    std::ofstream(path, std::ios::app) << line;
}

}  // namespace marrowfen
