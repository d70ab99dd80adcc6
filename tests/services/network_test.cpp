#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "core/time_util.h"
#include "data/game_data_manager.h"
#include "engine/http/http_client.h"
#include "engine/platform/main_loop.h"
#include "engine/storage/preferences.h"
#include "services/network/ad_setting_requests.h"
#include "services/network/network_manager.h"
#include "support/play_test.h"
#include "support/process.h"

namespace marrowfen {
namespace {

using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

constexpr std::string_view kSender = "pkg chn ver uid dev os";

std::string KeysOf(const Json& object) {
    std::string keys;
    for (const auto& [key, value] : object.AsObject()) {
        keys += (keys.empty() ? "" : " ") + key;
    }
    return keys;
}

// A real server on the loopback, which gives every request the same answer.
class Server {
public:
    // In place of a status: it accepts the request and never answers.
    static constexpr int kSilent = 0;

    explicit Server(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server)) {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            _requests.push_back(request);
            _changed.wait(lock, [this] { return _status != kSilent; });
            response.status = _status;
            response.set_content(_body, "application/json");
        };
        _server->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        Eventually([this] { return _server->is_running(); });
    }

    ~Server() {
        Answer(kHttpOk, "");
        _server->stop();
        _thread.join();
    }

    std::string Host() const { return fmt::format("127.0.0.1:{}", _port); }

    void Answer(int status, std::string body) {
        const std::scoped_lock lock(_mutex);
        _status = status;
        _body = std::move(body);
        _changed.notify_all();
    }

    std::vector<httplib::Request> TakeRequests() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_requests, {});
    }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _changed;
    int _status = kHttpOk;
    std::string _body = "{}";
    std::vector<httplib::Request> _requests;
};

class NetworkTest : public RuntimeTest {
protected:
    NetworkTest() { setenv("no_proxy", "127.0.0.1", 1); }

    static NetworkManager& Network() { return NetworkManager::GetInstance(); }

    void Use(const std::string& url) {
        options.serverUrl = url;
        Restart();
    }

    void Settle() {
        EXPECT_TRUE(Shared<HttpClient>().Flush(30));
        RunFrames(1);
    }

    // Which of its callbacks a request for the time calls.
    std::string AskTime() {
        std::string called;
        Network().GetServerTime([&] { called += "cb"; }, [&] { called += "error"; });
        Settle();
        EXPECT_FALSE(Network().IsGettingNetWork);
        return called;
    }

    Json Posted(std::string_view path) {
        Settle();
        const std::vector<httplib::Request> requests = server.TakeRequests();
        EXPECT_EQ(requests.size(), 1U);
        EXPECT_EQ(requests.at(0).method + requests.at(0).target, fmt::format("POST{}", path));
        EXPECT_EQ(requests.at(0).get_header_value("Content-Type"), "application/json");
        return Json::Parse(requests.at(0).body);
    }

    Server server;
};

TEST_F(NetworkTest, WithNoSettingTheBuiltInServerTellsTheTimeAndTakesTheReports) {
    Network().PostStart();
    EXPECT_EQ(AskTime(), "cb");
    EXPECT_EQ(TimeUtil::ServerTime(), TimeUtil::LongTimeStampToDateTime(1'772'452'800'000));
    EXPECT_EQ(Logged("Start 发送成功:"), 1);
}

TEST_F(NetworkTest, TheBaseAddressIsChosenOnceAndASettingOverridesItWithoutBeingKept) {
    const auto urlAfterRestart = [this] {
        Restart();
        Network();
        return Config::cur_url();
    };
    EXPECT_EQ(urlAfterRestart(), Config::new_url);
    GameDataManager::instance().GetData().lastLoginDate = "2026/3/1";
    GameDataManager::instance().SaveGame();
    EXPECT_EQ(urlAfterRestart(), Config::new_url);
    Shared<Preferences>().SetString("appInfo_url", "");
    EXPECT_EQ(urlAfterRestart(), Config::old_url);

    const std::string settings = profile.Path() + "/settings.json";
    std::ofstream(settings) << R"({"server": "https://me:secret@example.org/api/"})";
    EXPECT_EQ(urlAfterRestart(), "https://me:secret@example.org/api");
    EXPECT_EQ(Logged("secret"), 0);
    options.serverUrl = "http://option";
    EXPECT_EQ(urlAfterRestart(), "http://option");
    options.serverUrl.clear();
    std::ofstream(settings) << "[junk";
    EXPECT_EQ(urlAfterRestart(), Config::old_url);
}

TEST_F(NetworkTest, EachReportHasItsPathAndItsKeysInOrder) {
    Use("http://" + server.Host());
    Network().PostStart();
    const Json app = Posted("/report/count/start");
    EXPECT_EQ(KeysOf(app), fmt::format("{} deviceId imei androidId sceneId oaid sig", kSender));
    EXPECT_EQ(app["uid"], Shared<Preferences>().GetString("appInfo_uid"));

    Network().PostGame(true, true);
    const Json game = Posted("/report/count/data");
    EXPECT_EQ(KeysOf(game), "appInfo userInfo dataInfo isFirstSend sceneId");
    EXPECT_EQ(KeysOf(game["userInfo"]), "activeDate shareNum shareCount pass level guide");
    EXPECT_EQ(game["appInfo"], app);
    EXPECT_EQ(game["dataInfo"], Json::Parse(GameDataManager::instance().SaveText()));
    Network().PostGame(false, false);
    EXPECT_THAT(Posted("/report/count/data").Dump(),
                HasSubstr(R"("dataInfo":null,"isFirstSend":false,"sceneId":1})"));

    Network().PostAD(5, 1, 2, 10000, 1, "slot");
    const Json advert = Posted("/report/count/adv");
    EXPECT_EQ(KeysOf(advert),
              fmt::format("loc type opt errorCode {} plf codeId sceneId sig url", kSender));
    EXPECT_THAT(advert.Dump(), HasSubstr(R"({"loc":5,"type":1,"opt":2,"errorCode":10000,)"));

    Config::DEBUG() = true;
    Network().PostAD(5, 1, 1, 0, 1, "slot");
    Network().PostData(3, 4);
    EXPECT_EQ(KeysOf(Posted("/report/count/cost")), fmt::format("{} type opt sceneId", kSender));

    Network().PostCustomEvent({2, 3, 4, 5, 6});
    const Json event = Posted("/report/event/report");
    EXPECT_EQ(KeysOf(event), fmt::format("{} reportTime key value", kSender));
    EXPECT_EQ(event["value"],
              R"({"mapId":1,"buildingId":2,"roomId":3,"itemId":4,"levelType":5,"level":6})");

    Network().PostAdConfig();
    Settle();
    EXPECT_EQ(server.TakeRequests().at(0).target,
              "/analyze/online/param?pkg=school&chn=ANDROID&ver=all");
}

TEST_F(NetworkTest, TheAdvertSettingsComeBackOrAreMinusOne) {
    Use("http://" + server.Host());
    std::vector<double> values;
    const auto keep = [&values](double value) { values.push_back(value); };
    Network();
    server.Answer(200, R"({"busCode": 0, "data": {"time": 7.5, "value": 9}})");
    Zo::PostDataAdCD::Post(2, 1, keep);
    EXPECT_EQ(KeysOf(Posted("/report/adv/behavior/report")),
              "loc type stayTime sceneId pkg chn ver dev os uid");
    Zo::PostDataAdReward::Post(2, {2, 5}, Network().adRewardLocal, keep);
    EXPECT_EQ(Posted("/game/value/get")["paramList"].Dump(),
              R"([{"key":"stayAdTime","value":0.0},{"key":"money","value":1.0}])");

    for (const auto& [status, body] : {std::pair(200, R"({"busCode": 3})"), std::pair(200, ""),
                                       std::pair(500, ""), std::pair(Server::kSilent, "")}) {
        server.Answer(status, body);
        Zo::PostDataAdCD::Post(2, 1, keep);
        Settle();
    }
    EXPECT_THAT(values, testing::ElementsAre(7.5, 9, -1, -1, -1));
}

TEST_F(NetworkTest, OnlyASoundAnswerSetsTheTime) {
    const struct {
        int status;
        std::string body;
        std::string called;
    } cases[] = {
        {500, R"({"data": {"time": 1750000000000}})", "error"},
        {204, "", "error"},
        {200, "", ""},
        {200, "<html>\xff", ""},
        {200, std::string(100'000, '['), ""},
        {200, std::string(5'000'000, ' ') + "{}", "error"},
        {200, R"({"data": {"time": "soon"}})", ""},
        {200, R"({"data": {"time": 9223372036854775807}})", ""},
        {200, R"({"data": {"time": -5e300}})", ""},
        {200, R"({"data": {"time": 1750000000000}})", "cb"},
    };
    Use("http://" + server.Host());
    for (const auto& [status, body, called] : cases) {
        SCOPED_TRACE(testing::PrintToString(body.substr(0, 50)));
        server.Answer(status, body);
        EXPECT_EQ(AskTime(), called);
        EXPECT_EQ(TimeUtil::HasServerTime(), called == "cb");
    }
    EXPECT_EQ(server.TakeRequests().at(0).target, "/game/time/latest");
    server.Answer(200, "{}");
    EXPECT_EQ(AskTime(), "cb");
    EXPECT_FALSE(TimeUtil::HasServerTime()) << "a missing time counts as 0";
}

TEST_F(NetworkTest, ASilentServerHoldsUpNeitherTheFramesNorTheQuit) {
    Use("http://" + server.Host());
    server.Answer(Server::kSilent, "");
    Network().GetServerTime();
    Network().GetServerTime([] { ADD_FAILURE() << "an overlapping request is dropped"; });
    ASSERT_TRUE(Eventually([this] {
        RunFrames(1);
        return server.TakeRequests().size() == 1;
    }));

    const Clock::time_point start = Clock::now();
    RunFrames(600);
    QuitAndFlush();
    EXPECT_TRUE(Network().IsGettingNetWork);
    Restart();
    // Far below the request's time-out, with room for a busy machine.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
}

TEST_F(NetworkTest, ASlowServerIsHeardWhenItAnswersAndHoldsUpNoFrameMeanwhile) {
    Use("http://" + server.Host());
    server.Answer(Server::kSilent, "");
    bool isHeard = false;
    Network().GetServerTime([&isHeard] { isHeard = true; });
    ASSERT_TRUE(Eventually([this] {
        RunFrames(1);
        return !server.TakeRequests().empty();
    }));

    Clock::duration slowest{};
    for (int frame = 0; frame < 120; ++frame) {
        const Clock::time_point start = Clock::now();
        RunFrames(1);
        slowest = std::max(slowest, Clock::now() - start);
    }
    // A frame that waited for the answer would last until the request's time-out.
    EXPECT_LT(slowest, std::chrono::milliseconds(250));
    EXPECT_FALSE(isHeard);

    server.Answer(kHttpOk, R"({"data": {"time": 1750000000000}})");
    EXPECT_TRUE(Eventually([&] {
        RunFrames(1);
        return isHeard;
    }));
    EXPECT_EQ(TimeUtil::ServerTime(), TimeUtil::LongTimeStampToDateTime(1'750'000'000'000));
    EXPECT_FALSE(Network().IsGettingNetWork);
}

TEST_F(NetworkTest, AServerThatIsDownUntrustedOrNoServerAtAllIsAnError) {
    const std::string certificate = profile.Path() + "/certificate.pem";
    const std::string key = profile.Path() + "/key.pem";
    ASSERT_EQ(Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                       "/CN=127.0.0.1", "-keyout", key, "-out", certificate})
                  .Wait(),
              0);
    Server selfSigned(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));
    const std::string down = Server().Host();

    for (const std::string& url : {"https://" + selfSigned.Host(), "http://" + down,
                                   "file://" + profile.Path(), std::string("no address")}) {
        Use(url);
        EXPECT_EQ(AskTime(), "error") << url;
    }
    EXPECT_EQ(Logged("certificate"), 1);
    EXPECT_TRUE(selfSigned.TakeRequests().empty());
}

// The whole game, against a real server that misbehaves.
class BadServerPlayTest : public PlayTest {
protected:
    static constexpr double kStep = 0.1;
    static constexpr double kLongestLoad = 30;

    BadServerPlayTest() { setenv("no_proxy", "127.0.0.1", 1); }

    // In seconds of play.
    double SecondsToLoad() {
        Launch();
        double seconds = 0;
        while (!Observe::IsLoaded() && seconds < kLongestLoad) {
            Run(kStep);
            seconds += kStep;
        }
        return seconds;
    }
};

TEST_F(BadServerPlayTest, NoServerDelaysTheStartOrHoldsUpTheQuit) {
    const double usual = SecondsToLoad();
    Server server;
    const std::string down = "http://" + Server().Host();
    const std::string up = "http://" + server.Host();
    const struct {
        std::string url;
        int status;
        std::string body;
    } cases[] = {
        {down, kHttpOk, ""},
        {up, Server::kSilent, ""},
        {up, 503, "busy"},
        {up, kHttpOk, "<html>\xff"},
        {up, kHttpOk, R"({"data": {"time": 9223372036854775807}})"},
        {up, kHttpOk, std::string(1'000'000, '[')},
    };
    for (const auto& [url, status, body] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", status, body.substr(0, 50)));
        server.Answer(status, body);
        options.runtime.serverUrl = url;
        EXPECT_NEAR(SecondsToLoad(), usual, kStep / 2);
        // Through a heartbeat, which asks again.
        Run(25);
        const Clock::time_point start = Clock::now();
        driver->Quit();
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    }
}

}  // namespace
}  // namespace marrowfen
