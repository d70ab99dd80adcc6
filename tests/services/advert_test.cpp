/*
 * Checks that a rewarded advert ends in one outcome for the caller who asked, and that analytics
 * reach a file of limited size. A test hands an Offer to ShowRewardAd, sends SDK callbacks in a
 * chosen order, lets time run and compares what the Offer heard. Two SDKs are used: ScriptedSdk,
 * which does nothing by itself, and the house SDK, whose card has its own countdown and buttons.
 * Outcomes arrive a moment after the callbacks, so time must pass before they are read. Restart
 * separates the runs within a test.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/text_util.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/widgets/survey.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/ad_placement.h"
#include "services/analytics.h"
#include "services/sdk/house_sdk.h"
#include "services/sdk/sdk_start.h"
#include "support/odd_files.h"
#include "support/process.h"

namespace marrowfen {
namespace {

// Joins all it is told into one string, so a second outcome or a wrong order shows up as a
// different text.
class Offer : public Component, public IRewardAdCallBack {
public:
    void WatchSuccess(int plf, const std::string&) override {
        heard += fmt::format("paid({})", plf);
    }
    void WatchFailed(int opt, int errorCode, int plf, const std::string&) override {
        heard += fmt::format("failed({},{},{})", opt, errorCode, plf);
    }
    void OnAdShow() override { heard += "shown "; }
    void OnToast(const std::string&, const std::string& text) { heard += text; }

    std::string heard;
};

// An SDK whose every callback the test sends by hand.
class ScriptedSdk : public PublisherSdk {
public:
    // Show does nothing and the callbacks are kept, so an advert on screen stays there until the
    // test sends an ending.
    struct Advert : RewardVideoAd {
        void SetCallbacks(RewardVideoCallbacks given) override { callbacks = std::move(given); }
        void Show() override {}

        RewardVideoCallbacks callbacks;
    };

    void Init(const SdkConfig& given) override { config = given; }
    void SetPrivacyPolicyCallback(std::function<std::vector<std::string>()>) override {}
    void AddInitCallback(std::function<void()>) override {}
    void InitPerformanceAgent() override {}
    // Makes network reachability matter to the manager; the house card below shows without a
    // network.
    bool NeedsNetwork() const override { return true; }
    // Keeps the latest callbacks and answers none of them, so no advert is ready until the test
    // sends "load".
    void LoadRewardVideo(const AdSlot&, RewardVideoLoadCallbacks given) override {
        ++loads;
        load = std::move(given);
    }
    void LogEvent(std::string_view, const std::string&) override {}
    std::string DeviceId() const override { return {}; }

    // Runs the steps from left to right, all within the same frame. Words in the table call an SDK
    // callback, and anything else, such as "5" or "junk", goes to NativeToGame as it stands.
    // "load" needs an earlier LoadRewardVideo and the other words an earlier SetCallbacks, since
    // calling an empty std::function throws.
    void Send(const std::string& steps) {
        const RewardVideoCallbacks& to = advert->callbacks;
        const std::map<std::string, std::function<void()>> known{
            {"load", [this] { load.onCached(advert); }},
            {"verify", [&to] { to.onRewardVerify(true, 5, ""); }},
            {"refuse", [&to] { to.onRewardVerify(false, 5, ""); }},
            {"skip", [&to] { to.onSkip(); }},
            {"click", [&to] { to.onClick(); }},
            {"error", [&to] { to.onVideoError(); }},
            {"close", [&to] { to.onClose(); }}};
        for (const std::string& step : Split(steps, ' ')) {
            if (known.contains(step)) {
                known.at(step)();
            } else {
                AdManager::GetInstance().NativeToGame(step);
            }
        }
    }

    SdkConfig config;
    RewardVideoLoadCallbacks load;
    // The same object is handed out at each load; showing it again replaces its callbacks.
    std::shared_ptr<Advert> advert = std::make_shared<Advert>();
    int loads = 0;
};

class AdvertTest : public RuntimeTest {
protected:
    static AdManager& Adverts() { return AdManager::GetInstance(); }
    static Offer& NewOffer() { return Node::Create("Offer").Add<Offer>(); }
    static float Volume() { return Shared<AudioMixer>().Volume(); }

    ScriptedSdk& StartScripted() {
        // The order matters: the SDK is installed after the restart and before Adverts() is first
        // called, because that call makes the manager request its first advert. The "load" step
        // depends on that request.
        Restart();
        Shared<Device>().PretendNetworkReachable(true);
        InstallSdk(std::make_unique<ScriptedSdk>());
        Adverts();
        return static_cast<ScriptedSdk&>(Sdk());
    }

    // False when no such button can be reached.
    bool Tap(std::string_view buttonName) {
        for (const SurveyedWidget& widget : SurveyInterface()) {
            if (widget.isReachable && widget.node->Name() == buttonName) {
                // Goes through the real input path at the middle of the button. A tap that lands
                // also uses up a second of game time, while a failed one uses none.
                Shared<Input>().Press(0, widget.box.Center());
                Shared<Input>().Release(0, widget.box.Center());
                RunSeconds(1);
                return true;
            }
        }
        return false;
    }
};

TEST_F(AdvertTest, EachEndingGivesExactlyOneOutcomeAndRestoresTheVolume) {
    // Verification may come before or after the close and still pays. A click with no close ends
    // as a failure too, and the numbered messages lead to the same kinds of outcome, with paid(0)
    // in place of paid(1).
    const std::pair<std::string, std::string> cases[] = {
        {"verify close", "paid(1)"},
        {"close verify", "paid(1)"},
        {"verify click close", "paid(1)"},
        {"close", "failed(2,0,0)"},
        {"skip close", "failed(2,0,0)"},
        {"click", "failed(2,0,0)"},
        {"refuse close", "failed(2,0,0)"},
        {"error", "failed(2,10000,0)"},
        {"5 1 4", "paid(0)"},
        {"0 2 junk 3", "failed(2,10000,0)"},
    };
    for (const auto& [steps, outcome] : cases) {
        SCOPED_TRACE(steps);
        ScriptedSdk& sdk = StartScripted();
        Offer& offer = NewOffer();
        sdk.Send("load");
        Adverts().ShowRewardAd(offer);
        RunSeconds(1);
        EXPECT_EQ(Volume(), 0);
        sdk.Send(steps);
        // The outcome is held back for a moment, which is what lets "close verify" pay. Reporting
        // at the close would turn that case into a failure.
        RunSeconds(0.15F);
        EXPECT_EQ(offer.heard, "");
        RunSeconds(2);
        EXPECT_EQ(offer.heard, outcome);
        EXPECT_EQ(Volume(), 1);
    }
}

TEST_F(AdvertTest, ARewardGoesOnlyToTheCallerAndTheAdvertThatEarnedIt) {
    ScriptedSdk& sdk = StartScripted();
    Offer& first = NewOffer();
    Offer& second = NewOffer();
    sdk.Send("load");
    Adverts().ShowRewardAd(first);
    // The first advert is still showing, so this request is dropped without an answer.
    Adverts().ShowRewardAd(second);
    sdk.Send("verify close load");
    // Also dropped, though a new advert is loaded: the first caller has not had its outcome yet.
    Adverts().ShowRewardAd(second);
    RunSeconds(1);
    EXPECT_EQ(first.heard, "paid(1)");
    EXPECT_EQ(second.heard, "");

    Adverts().ShowRewardAd(first);
    // The click alone ends this advert as failed within the next second, so the verification sent
    // after that comes too late and must not be credited to the advert that follows.
    sdk.Send("click");
    RunSeconds(1);
    sdk.Send("verify close load");
    Adverts().ShowRewardAd(second);
    sdk.Send("skip close load");
    RunSeconds(1);
    // The last number was 0 for failures after a fresh start; here it is 1, after an advert has
    // been paid earlier in the same run.
    EXPECT_EQ(second.heard, "failed(2,0,1)") << "the late verification was the last advert's";

    Adverts().ShowRewardAd(first);
    // The caller goes while its advert is showing. The ending must then skip the call but still
    // bring the sound back, and the reference must not be used after this.
    first.GetNode().Destroy();
    sdk.Send("verify close");
    RunSeconds(1);
    EXPECT_EQ(Volume(), 1) << "a caller may be gone by the end";
}

TEST_F(AdvertTest, WithNoAdvertOrNoNetworkThereIsOnlyAToastAndLoadingIsRetried) {
    ScriptedSdk& sdk = StartScripted();
    Offer& offer = NewOffer();
    EventManager::OnShowToast().AddEventHandler(&offer, &Offer::OnToast);
    Adverts().ShowRewardAd(offer);
    RunSeconds(61);
    // The first load was requested at the start, so the other two came within the 61 seconds
    // without an answer.
    EXPECT_EQ(sdk.loads, 3);

    sdk.Send("load");
    Shared<Device>().PretendNetworkReachable(false);
    Adverts().ShowRewardAd(offer);
    RunSeconds(61);
    // An advert is now held and the network is gone, so another 61 seconds bring no further load.
    EXPECT_EQ(sdk.loads, 3);
    // The two toasts stand side by side with no outcome between them: a request that cannot start
    // reports neither success nor failure.
    EXPECT_EQ(offer.heard, "广告获取失败，请稍后再试网络异常，请检查网络权限。");
    EXPECT_EQ(Volume(), 1);
}

TEST_F(AdvertTest, OnlyTheChannelMrplHasTheSecondIdentity) {
    // The channel is compared with its case, so capitals get the ordinary identity.
    for (const auto& [channel, identity] : {std::pair("mrpl", "b Marrowfen_android_mrpl"),
                                            std::pair("MRPL", "a Marrowfen_android")}) {
        // Written before StartScripted so that the restarted game reads it. The stream is a
        // temporary and closes at the end of the statement, which leaves the file complete by
        // then.
        std::ofstream(profile.Path() + "/settings.json")
            << Json(Json::Object{{"channel", channel}, {"sdkAppId", "a"}, {"sdkAppIdMrpl", "b"}})
                   .Dump();
        const ScriptedSdk& sdk = StartScripted();
        InitGameSDK();
        EXPECT_EQ(sdk.config.appId + " " + sdk.config.appName, identity);
    }
}

TEST_F(AdvertTest, TheHouseCardPaysAfterItsCountdownButNotWhenSkipped) {
    Shared<Device>().PretendNetworkReachable(false);
    Offer& offer = NewOffer();
    Adverts();
    // Gives the house SDK a frame to have its advert ready before it is asked for.
    RunFrames(1);
    Adverts().ShowRewardAd(offer);
    // Just short of the countdown's end: Skip can be reached and Close cannot. At 5.2 seconds,
    // further down, it is the other way round.
    RunSeconds(4.8F);
    // While the card is up, input at this point of the screen is held off from what lies beneath;
    // the last check sees it released.
    EXPECT_TRUE(Shared<Input>().IsShielded({270, 480}));
    EXPECT_FALSE(Tap("Close"));
    EXPECT_TRUE(Tap("Skip"));
    // Emptied while being read, so the second showing starts from a clean string.
    EXPECT_EQ(std::exchange(offer.heard, {}), "shown failed(2,0,0)");

    Adverts().ShowRewardAd(offer);
    RunSeconds(5.2F);
    EXPECT_FALSE(Tap("Skip"));
    EXPECT_TRUE(Tap("Close"));
    EXPECT_EQ(offer.heard, "shown paid(1)");
    EXPECT_FALSE(Shared<Input>().IsShielded({270, 480}));
}

TEST_F(AdvertTest, TheHouseCardCanEndByItself) {
    for (const auto& [ending, heard] : {std::pair(AdvertEnding::Reward, "shown paid(1)"),
                                        std::pair(AdvertEnding::Skip, "shown failed(2,0,0)"),
                                        std::pair(AdvertEnding::Error, "shown failed(2,10000,0)"),
                                        std::pair(AdvertEnding::None, "")}) {
        Restart();
        // Set after the restart and before the manager and the request, so the whole run sees the
        // same ending. With None not even the showing is reported.
        HouseSdk::Ending() = ending;
        Offer& offer = NewOffer();
        Adverts();
        RunFrames(1);
        Adverts().ShowRewardAd(offer);
        RunSeconds(6);
        EXPECT_EQ(offer.heard, heard);
    }
}

TEST_F(AdvertTest, AnalyticsGoToABoundedFileWithTheirKeysInOrder) {
    const std::string file = fmt::format("{}/{}", profile.Path(), HouseSdk::kEventFile);
    AdPlacement{6, "night", AdPlacement::kFunction}.SendShow();
    // Compares the end of the file, so whatever precedes the event name on the line is left open,
    // while the order of the keys is fixed.
    EXPECT_THAT(ReadFile(file),
                testing::EndsWith(
                    R"("event":"velmora_game_show","params":{"rit_scene":"0",)"
                    R"("rit_scene_describe":"功能_XXXX","ad_type":"激励视频","rit_id":"reward-1",)"
                    R"("ad_position_type":"功能_XXXX","ad_position":"night"}})"
                    "\n"));

    // About a million bytes in all. The newest event must be kept, with the file and its ".1"
    // predecessor each within the bound.
    for (int i = 0; i < 100; ++i) {
        SendAnalytics("large", {{"text", std::string(10'000, 'x')}, {"number", i}});
    }
    // One event larger than a whole file is not kept at all.
    SendAnalytics("huge", {{"text", std::string(HouseSdk::kEventFileBytes, 'x')}});
    // Number 99 is still the last line, so the huge event was dropped without pushing out what was
    // there.
    EXPECT_THAT(ReadFile(file), testing::EndsWith("\"number\":99}}\n"));
    EXPECT_LE(std::filesystem::file_size(file), HouseSdk::kEventFileBytes);
    EXPECT_LE(std::filesystem::file_size(file + ".1"), HouseSdk::kEventFileBytes);
}

// A pipe would hold the frame for good; the game plays on without the events instead.
TEST_F(AdvertTest, AnalyticsPassOverAnythingButARegularFileWithOneWarning) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(profile.Path()) / HouseSdk::kEventFile;
    const fs::path older = file.string() + ".1";
    // Just under the bound, so that the next event makes it the older file.
    const std::string full(HouseSdk::kEventFileBytes - 10, 'x');
    // Opening a pipe can block until its other end is opened, so a mistake here would hang the
    // test instead of failing it.
    const HangLimit limit(30);
    for (const fs::path& place : {file, older}) {
        for (const auto& [kind, make] : OddFiles()) {
            SCOPED_TRACE(fmt::format("{} as {}", kind, place.filename().string()));
            // Clears what the previous kind left behind, including the ".pipe" companion, so that
            // each kind starts from nothing.
            for (const fs::path& each : {file, older, fs::path(place.string() + ".pipe")}) {
                fs::remove_all(each);
            }
            make(place);
            // The older file comes into play when the current one is full, so that is set up here.
            // An event is longer than the 10 bytes left, and the first one already needs the
            // change of files.
            if (place == older) {
                std::ofstream(file) << full;
            }
            // symlink_status does not follow links, so a link is seen as a link, and the later
            // check would notice if it had been replaced by a regular file.
            const fs::file_type type = fs::symlink_status(place).type();
            // Warnings are once a run.
            Restart();
            // Begun after the restart, so it counts the warnings of this run: two events, one
            // warning.
            const LogRecord log;
            SendAnalytics("first", {});
            SendAnalytics("second", {});
            EXPECT_EQ(log.Count("analytics events are passed over"), 1);
            EXPECT_EQ(fs::symlink_status(place).type(), type) << "left as it was";
            if (place == older) {
                // When the older place cannot be used, the full file must neither grow past its
                // bound nor be emptied to make room.
                EXPECT_EQ(ReadFile(file.string()), full);
            }
        }
    }
}

}  // namespace
}  // namespace marrowfen
