/*
 * Answers from three sources: the settings, each with a default for a missing entry, the device
 * for its identifier, and the runtime's options for the debug switch. Advert tunings come from a
 * fixed table.
 */
#include "core/native_bridge_manager.h"

#include <array>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/scene/runtime.h"

namespace marrowfen::NativeBridgeManager {
namespace {

constexpr std::array adParam{
    std::pair(2, "60,10,3,0.08,0.45"),  // the car
    std::pair(3, "120,2,5,0.06,0.4"),   // lack of money
    std::pair(4, "60,10,3,0.08,0.45"),  // the schoolmaster
};

}  // namespace

std::string getChannel() {
    return Shared<Settings>().Text("channel", "desktop");
}

std::string GetPositionID() {
    return Shared<Settings>().Text("positionId", "reward-1");
}

std::string GetSign() {
    return Shared<Settings>().Text("sign", "unsigned");
}

std::string GetUrl() {
    return Shared<Settings>().Text("url");
}

std::string GetDeviceID() {
    return Shared<Device>().UniqueId();
}

bool IsDebug() {
    return Runtime::Current().Options().debug;
}

// Only writes the event to the log.
void SendStatEvent(std::string_view eventName) {
    Log::Info("sendStatEvent {}", eventName);
}

// Looks the location up by its number, not its place in the table: 3 gives "120,2,5,0.06,0.4". Any
// number without an entry ends in Fail.
std::string GetAdParam(int type) {
    for (const auto& [location, tuning] : adParam) {
        if (location == type) {
            return tuning;
        }
    }
    Fail("advert location {} has no tuning", type);
}

}  // namespace marrowfen::NativeBridgeManager
