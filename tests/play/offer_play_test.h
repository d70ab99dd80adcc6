// The fixture of the play tests of events, rewards and advert offers. The school goes on earning
// meanwhile, so it tells payments apart by their size.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/text_util.h"
#include "engine/http/http_client.h"
#include "services/network/server_requests.h"
#include "support/play_test.h"

namespace marrowfen {

class OfferPlayTest : public PlayTest {
protected:
    static constexpr double kMinute = 60;
    static constexpr double kHour = 60 * kMinute;
    static constexpr double kDay = 24 * kHour;
    // An advert plays, and its reward flies to the counter.
    static constexpr double kPayingSeconds = 8;

    static GameDataManager& Data() { return GameDataManager::instance(); }

    // Starts on this save, watching the purse and the advert reports.
    void Begin(const Json& save = Staging::SaveWithoutTutorial()) {
        options.save = save.Dump();
        Launch();
        for (const std::string_view base : {Config::old_url, Config::new_url}) {
            Shared<HttpClient>().SetStandIn(fmt::format("{}/report/count/adv", base),
                                            [this](const HttpRequest& request) {
                                                reports.push_back(Json::Parse(request.body));
                                                return HttpReply{.status = kHttpOk};
                                            });
        }
        RunUntil(Observe::IsLoaded, 30);
        WatchPurse();
    }

    void WatchPurse() {
        _money = Data().GetMoney();
        _changes.clear();
        EventManager::OnMoneyChanged().RemoveEventHandler(this, &OfferPlayTest::NoteChange);
        EventManager::OnMoneyChanged().AddEventHandler(this, &OfferPlayTest::NoteChange);
    }

    // How often the money has changed by that much, as far as a label's one decimal tells.
    int Payments(double amount) const {
        return static_cast<int>(std::ranges::count_if(
            _changes, [amount](double change) { return std::abs(change - amount) < 0.25; }));
    }

    // The number in the visible text whose path ends so.
    static double Stated(std::string_view path) {
        for (const Observe::UiNode& node : Observe::Ui()) {
            if (node.path.ends_with(path)) {
                return Parse<double>(node.text.substr(node.text.starts_with('+') ? 1 : 0));
            }
        }
        Fail("there is no text \"{}\"", path);
    }

    void Await(std::string_view popup, double seconds = 10) {
        RunUntil([popup] { return IsShowing(popup); }, seconds);
        Run(0.5);
    }

    // An impatient player: round and round the controls, wherever they were at first.
    void Hammer(const std::vector<std::string_view>& controls) {
        std::vector<Vec2> places;
        places.reserve(controls.size());
        for (const std::string_view control : controls) {
            places.push_back(Observe::FindControl(control).value().at);
        }
        for (size_t tap = 0; tap < 4; ++tap) {
            driver->Tap(places[tap % places.size()]);
        }
        Run(kPayingSeconds);
    }

    int Analytics(std::string_view event) const {
        return Logged(fmt::format("事件类型=velmora_game_{}  json=", event));
    }

    std::vector<Json> reports;

private:
    void NoteChange() {
        const double before = std::exchange(_money, Data().GetMoney());
        _changes.push_back(_money - before);
    }

    double _money = 0;
    std::vector<double> _changes;
};

}  // namespace marrowfen
