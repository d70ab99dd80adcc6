/*
 * Gathers the app's identity from the settings, the channel and the debug switch, and hands it to
 * whichever SDK is installed. Init comes first, then the two callbacks are registered, and the
 * performance agent is started last.
 */
#include "services/sdk/sdk_start.h"

#include "core/native_bridge_manager.h"
#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "engine/scene/runtime.h"
#include "services/sdk/publisher_sdk.h"

namespace marrowfen {
namespace {

// The one channel with an identity of its own.
constexpr std::string_view kSecondChannel = "mrpl";
constexpr const char* kPrivacyPolicyDate = "2021-02-24";

// Static functions alone, so what the SDK is given is a plain function, with no object that must
// outlive it.
struct QnPrivacyPolicyCallback {
    static std::vector<std::string> onUserAgree() {
        Log::Info("onUserAgree");
        return {"android.permission.READ_PHONE_STATE", "android.permission.WRITE_EXTERNAL_STORAGE",
                "android.permission.READ_EXTERNAL_STORAGE",
                "android.permission.ACCESS_COARSE_LOCATION",
                "android.permission.ACCESS_FINE_LOCATION"};
    }
};

struct SdkInitCallback {
    static void OnInitSuccess() { Log::Info("the SDK has started"); }
};

SdkConfig Configuration() {
    const Settings& settings = Shared<Settings>();
    const std::string channel = NativeBridgeManager::getChannel();
    // Decides the app's id and name and nothing else. A channel that is not known here gets the
    // main identity, though its own name is still passed on.
    const bool isSecond = channel == kSecondChannel;
    return {.appId = settings.Text(isSecond ? "sdkAppIdMrpl" : "sdkAppId"),
            .appName = isSecond ? "Marrowfen_android_mrpl" : "Marrowfen_android",
            .companyName = settings.Text("companyName"),
            .companyAddress = settings.Text("companyAddress"),
            .privacyUpdated = kPrivacyPolicyDate,
            .privacyEffective = kPrivacyPolicyDate,
            .channel = channel,
            .debug = NativeBridgeManager::IsDebug(),
            .loginMode = LoginMode::WithoutLogin};
}

}  // namespace

void InitGameSDK() {
    Sdk().Init(Configuration());
    Sdk().SetPrivacyPolicyCallback(QnPrivacyPolicyCallback::onUserAgree);
    Sdk().AddInitCallback(SdkInitCallback::OnInitSuccess);
    Sdk().InitPerformanceAgent();
}

}  // namespace marrowfen
