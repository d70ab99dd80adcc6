#include "services/sdk/house_sdk.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/content/template.h"
#include "engine/platform/device.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/storage/database.h"
#include "services/sdk/advert_card.h"
#include "services/sdk/main_thread_dispatcher.h"

namespace marrowfen {
namespace {

constexpr int kNoAdvertCode = 20001;
// As a new file of the profile: readable by all, writable by its owner.
constexpr mode_t kEventFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;

// Fails for anything but a regular file, following links, or none: a pipe would hold the frame for
// good, and a device is no log.
void CheckRegularOrMissing(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            const std::string reason = SystemError();
            Fail("{} cannot be used: {}", path, reason);
        }
    } else if (!S_ISREG(status.st_mode)) {
        Fail("{} is not a regular file", path);
    }
}

// Open at its end, and never waiting, even on a pipe that took the file's place meanwhile.
OpenFile OpenForAppending(const std::string& path) {
    CheckRegularOrMissing(path);
    OpenFile file(open(path.c_str(),
                       O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                       kEventFileMode));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Descriptor(), &status) != 0) {
        const std::string reason = SystemError();
        Fail("{} cannot be written: {}", path, reason);
    }
    if (!S_ISREG(status.st_mode)) {
        Fail("{} is not a regular file", path);
    }
    return file;
}

uintmax_t SizeOf(const OpenFile& file) {
    struct stat status {};
    fstat(file.Descriptor(), &status);
    return static_cast<uintmax_t>(status.st_size);
}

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

HouseSdk::HouseSdk() : HouseSdk(Database::kRoomForSaves) {}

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

    try {
        OpenFile file = OpenForAppending(path);
        // A rotation only renames, so the line is all that it can take.
        if (!LeavesRoom(profile, line.size(), _keptFree)) {
            Fail("the disk of {} has less than {} bytes free beyond them", path, _keptFree);
        }
        if (SizeOf(file) + line.size() > kEventFileBytes) {
            const std::string older = path + ".1";
            CheckRegularOrMissing(older);
            if (std::rename(path.c_str(), older.c_str()) != 0) {
                const std::string reason = SystemError();
                Fail("{} cannot be written: {}", older, reason);
            }
            file = OpenForAppending(path);
        }
        WriteAll(file, line, path);
    } catch (const Failure& error) {
        // Once a run for each trouble, since every event would meet it again.
        if (_passedOver.insert(error.what()).second) {
            Log::Warning("analytics events are passed over: {}", error.what());
        }
    }
}

}  // namespace marrowfen
