// What the play tests of the panels share: reading a label, and buying by the game's own events.
#pragma once

#include <algorithm>

#include "core/events/event_manager.h"
#include "data/game_data_manager.h"
#include "support/play_test.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {

class PanelPlayTest : public PlayTest {
protected:
    PanelPlayTest() { options.hasSpecialEvents = false; }

    static GameDataManager& Data() { return GameDataManager::instance(); }
    static TimeManager& Clock() { return TimeManager::GetInstance(); }
    static GameManager& Campus() { return GameManager::GetInstance(); }

    // The frontmost visible text or control whose path ends so.
    static Observe::UiNode Shown(std::string_view path) {
        const std::vector<Observe::UiNode> nodes = Observe::Ui();
        const auto node = std::find_if(nodes.rbegin(), nodes.rend(), [path](const auto& shown) {
            return shown.path.ends_with(path);
        });
        if (node == nodes.rend()) {
            Fail("nothing shows at \"{}\"", path);
        }
        return *node;
    }
    static std::string TextAt(std::string_view path) { return Shown(path).text; }
    static float NumberAt(std::string_view path) { return std::stof(TextAt(path)); }

    // A new school at ten at night, when nobody comes to pay an admission fee.
    void StartNewSchool(double money) {
        Json save = Staging::SaveWithoutTutorial();
        Start(save);
        Clock().SetHourAndMinute(22, 0);
        SetMoney(money);
    }
    static void SetMoney(double money) {
        Data().CostMoney(Data().GetMoney());
        Data().AddMoney(static_cast<float>(money));
    }
    static void Build(BuildingID id, int index = 0) {
        EventManager::OnBuildingCreate().BroadCastEvent(id, index);
    }
};

}  // namespace marrowfen
