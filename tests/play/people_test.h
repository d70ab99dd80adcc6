// The fixture of the tests of single characters, on the fully built first campus.
#pragma once

#include "core/events/event_manager.h"
#include "core/events/obj_ui_parameter.h"
#include "data/game_data_manager.h"
#include "roles/spawner.h"
#include "roles/students/student.h"
#include "support/play_test.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {

// Hears what the characters tell the interface, for as long as the campus scene lives.
class Listener : public Component {
public:
    static Listener& Create() { return Node::Create("listener").Add<Listener>(); }

    std::vector<std::string> bubbles;
    std::vector<float> payments;
    // By text key.
    std::map<std::string, std::vector<float>> earnings;

private:
    void OnCreate() override {
        EventManager::OnShowObjUI().Subscribe(this, &Listener::OnLabel);
        EventManager::OnShowEarnUI().Subscribe(this, &Listener::OnEarn);
    }
    void OnLabel(Node& /*over*/, const ObjUIParameter& label) {
        if (const auto* bubble = dynamic_cast<const DialogBubbleParameter*>(&label)) {
            bubbles.push_back(bubble->showText);
        } else if (const auto* money = dynamic_cast<const MoneyNumParameter*>(&label)) {
            payments.push_back(money->value);
        }
    }
    void OnEarn(float amount, const std::string& key) { earnings[key].push_back(amount); }
};

class PeopleTest : public PlayTest {
protected:
    static constexpr double kHour = 30;

    static GameManager& Campus() { return GameManager::GetInstance(); }
    static GameDataManager& Data() { return GameDataManager::instance(); }
    static MapData& Record() { return Data().GetMapData(); }
    static void SetClock(int hour, int minute = 0) {
        TimeManager::GetInstance().SetHourAndMinute(hour, minute);
    }

    // With the staff at work, and from then on nobody coming and no special event.
    void StartAt(int hour, Json save = Staging::FullyBuiltSave()) {
        save.Find("maps")->AsArray()[0].Set("offLineHour", hour);
        save.Set("offLineHour", hour);
        options.save = save.Dump();
        options.hasSpecialEvents = false;
        Launch();
        RunUntil([] { return Spawner::IsInit(); }, 30);
        Spawner::GetInstance().spawnerInterval = std::numeric_limits<float>::infinity();
    }

    // A registered student, in its bedroom.
    static Student& Enrol(std::vector<float> needs = {}) {
        const StudentData data{Campus().RoleRegisterPoint(ItemID::Chuang, RoleID::XueSheng),
                               std::move(needs), 0};
        Record().students.push_back(data);
        return Spawner::GetInstance().CreateStudent(&data);
    }
};

}  // namespace marrowfen
