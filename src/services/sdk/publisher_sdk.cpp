/*
 * Holds the one installed SDK, a HouseSdk at first; installing another destroys the old one, so
 * references taken from Sdk() before then no longer hold.
 */
#include "services/sdk/publisher_sdk.h"

#include "engine/scene/runtime.h"
#include "services/sdk/house_sdk.h"

namespace marrowfen {
namespace {

struct InstalledSdk {
    std::unique_ptr<PublisherSdk> sdk = std::make_unique<HouseSdk>();
};

}  // namespace

PublisherSdk& Sdk() {
    return *Shared<InstalledSdk>().sdk;
}

void InstallSdk(std::unique_ptr<PublisherSdk> sdk) {
    Shared<InstalledSdk>().sdk = std::move(sdk);
}

}  // namespace marrowfen
