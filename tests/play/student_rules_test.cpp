#include <gmock/gmock.h>

#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "play/people_test.h"

namespace marrowfen {
namespace {

using CardSystem::CardInComeType;
using testing::ElementsAre;
using testing::FloatEq;

class StudentRulesPlay : public PeopleTest {
protected:
    // The card that raises this income, from the card table.
    static const CardConfig& CardFor(CardInComeType income) {
        for (const auto& [id, card] : GameConfigManager::instance().CardConfigDic()) {
            if (card.attributeType == std::to_string(ToInt(CardSystem::CardMainType::Income)) &&
                card.targetData == std::to_string(ToInt(income))) {
                return card;
            }
        }
        Fail("no card raises income {}", ToInt(income));
    }
    // Owns the card at a level from 1 on, and answers the factor of that level by its row.
    static float Own(const CardConfig& card, int lv) {
        Data().GetData().CardSaveDic[card.id] = {.curChip = 0, .curLv = lv};
        return 1 + card.attributeBase + card.attributeAdd * static_cast<float>(lv - 1);
    }

    // Plays with the clock stopped at the hour, so that no hour is settled meanwhile.
    void PlayAt(int hour, double seconds, const std::function<void()>& eachFrame) {
        for (int frame = 0; frame < seconds * Driver::kFramesPerSecond; ++frame) {
            SetClock(hour);
            driver->RunFrames(1);
            eachFrame();
        }
    }
    void PlayAt(int hour, double seconds) {
        PlayAt(hour, seconds, [] {});
    }
};

TEST_F(StudentRulesPlay, AdmissionAndGraduationPayTheirAmountTimesTheirCard) {
    struct Case {
        const char* name;
        int admissionLv;
        int graduationLv;
    };
    for (const Case& c : {Case{"without cards", 0, 0}, Case{"with cards", 3, 2}}) {
        SCOPED_TRACE(c.name);
        StartAt(10, Staging::SaveWithoutTutorial());
        // At other levels, so that a payment that read the other's card would be seen.
        const float admission =
            c.admissionLv == 0 ? 1 : Own(CardFor(CardInComeType::Admission), c.admissionLv);
        const float graduation =
            c.graduationLv == 0 ? 1 : Own(CardFor(CardInComeType::Graduation), c.graduationLv);
        Listener& heard = Listener::Create();

        const Student& newcomer = Spawner::GetInstance().CreateStudent(nullptr);
        float money = 0;
        RunUntil(
            [&] {
                SetClock(10);
                if (!newcomer.IsRegistered) {
                    money = Data().GetMoney();
                }
                return newcomer.IsRegistered;
            },
            2 * kHour);
        // Time for any money that flies to the top bar to land.
        PlayAt(10, 2);
        EXPECT_NEAR(Data().GetMoney(), money + Config::STUDENT_RUXUE_MONEY * admission, 0.01F);
        EXPECT_THAT(heard.earnings["text_7"],
                    ElementsAre(FloatEq(Config::STUDENT_RUXUE_MONEY * admission)));

        const Ref<Student> graduate = &Enrol({140, 140, 140, 140, 200});
        money = Data().GetMoney();
        PlayAt(6, 1);
        ASSERT_FALSE(graduate->IsRegistered);
        EXPECT_NEAR(Data().GetMoney(), money + Config::STUDENT_BIYE_MONEY * graduation, 0.01F);
        EXPECT_THAT(heard.earnings["text_9"],
                    ElementsAre(FloatEq(Config::STUDENT_BIYE_MONEY * graduation)));
    }
}

}  // namespace
}  // namespace marrowfen
