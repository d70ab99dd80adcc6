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

// Counts the visits of one student to each kind of room, as it walks in.
class Visits {
public:
    explicit Visits(const Student& student) : _student(student), _wasIn(student.IsInRoom) {}

    void Look() {
        if (_student.IsInRoom && !_wasIn) {
            ++_counts[GameConfigManager::instance().GetRoomType(_student.TargetRoomId)];
        }
        _wasIn = _student.IsInRoom;
    }
    int To(RoomType type) const { return _counts.contains(type) ? _counts.at(type) : 0; }

private:
    const Student& _student;
    bool _wasIn;
    std::map<RoomType, int> _counts;
};

// Low on cleanliness, the student puts the washroom first (once in each of the washing periods),
// then the laundry (once a day). Its night in bed lets it come back to both.
TEST_F(StudentRulesPlay, AWashroomIsVisitedOnceAPeriodAndALaundryOnceADay) {
    StartAt(6);
    const TimeManager& clock = TimeManager::GetInstance();
    const std::vector<Timeline>& washing = clock.BusinessTimeDic.at(ScheduleType::XiShu);
    ASSERT_EQ(washing.size(), 2U);
    const int night = clock.BusinessTimeDic.at(ScheduleType::ShuiJiao).at(0).startTime;
    Visits visits(Enrol({30, 140, 140, 140}));

    struct Phase {
        const char* name;
        int hour;
        int washrooms;
        int laundries;
    };
    for (const Phase& phase :
         {Phase{"morning", washing[0].startTime, 1, 1},
          Phase{"evening", washing[1].startTime, 2, 1}, Phase{"night", night, 2, 1},
          Phase{"next morning", washing[0].startTime, 3, 2}}) {
        SCOPED_TRACE(phase.name);
        PlayAt(phase.hour, 2 * kHour, [&] { visits.Look(); });
        EXPECT_EQ(visits.To(RoomType::ShuiFang), phase.washrooms);
        EXPECT_EQ(visits.To(RoomType::XiYiFang), phase.laundries);
    }
}

// Low on cleanliness during class hours, when washroom and laundry are shut, the student puts the
// toilet first. Hours pass for its limit while the clock stays within one class period.
TEST_F(StudentRulesPlay, AToiletIsVisitedAgainOnlyAfterThreeHours) {
    constexpr int kClassHour = 10;
    StartAt(kClassHour);
    const std::vector<float> grubby{30, 140, 140, 140};
    Student& student = Enrol(grubby);
    Visits visits(student);
    for (const int hours : {0, 1, 2, 3}) {
        SCOPED_TRACE(hours);
        if (hours > 0) {
            // Keeps the toilet first when the hour rebuilds the plans.
            student.property.SetProperty(grubby);
            SetClock(kClassHour, 59);
            RunUntil([] { return TimeManager::GetInstance().GetCurrentHour() != kClassHour; }, 1);
        }
        PlayAt(kClassHour, kHour, [&] { visits.Look(); });
        EXPECT_EQ(visits.To(RoomType::CeSuo), hours < 3 ? 1 : 2);
    }
}

}  // namespace
}  // namespace marrowfen
