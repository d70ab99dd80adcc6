/*
 * Takes six students with full or nearly full study through chosen minutes around six o'clock and
 * checks, after each one, who is still registered and what the save record counts.
 */
#include <gmock/gmock.h>

#include "core/constants/config.h"
#include "play/people_test.h"

namespace marrowfen {
namespace {

class StudentLeaving : public PeopleTest {
protected:
    // Sets the clock just after a game minute began, so that the next few frames stay in it.
    void SetClockAtMinuteStart(int hour, int minute) {
        const TimeManager& clock = TimeManager::GetInstance();
        const int now = clock.GetCurrentMinute();
        // Waiting for the minute to turn leaves the frames that follow nearly a whole one. Begun
        // late in a minute, the case at 5:59 could slip to 6:00, where its student may graduate.
        RunUntil([&] { return clock.GetCurrentMinute() != now; }, 1);
        SetClock(hour, minute);
    }
};

TEST_F(StudentLeaving, AStudentAtTheTopOfStudyGraduatesOnlyInTheSixOClockHour) {
    constexpr float kTop = Config::STUDENT_PORPERTY_MAX;
    struct Case {
        int hour;
        int minute;
        float study;
        bool graduates;
    };
    const Case cases[] = {
        {5, 59, kTop, false},     {6, 0, kTop, true},  {6, 59, kTop, true},
        {6, 30, kTop - 1, false}, {7, 0, kTop, false}, {18, 0, kTop, false},
    };
    StartAt(5);
    // The counts run on through the cases, as all share one game: after 6:59 two have graduated
    // and one stays, and the last case ends at two and four.
    int graduates = 0;
    size_t staying = 0;
    for (const Case& at : cases) {
        SCOPED_TRACE(fmt::format("{:02}:{:02}, study {}", at.hour, at.minute, at.study));
        SetClockAtMinuteStart(at.hour, at.minute);
        Student& student = Enrol({140, 140, 140, 140, at.study});
        driver->RunFrames(5);
        ASSERT_EQ(TimeManager::GetInstance().GetCurrentMinute(), at.minute);
        EXPECT_EQ(student.IsRegistered, !at.graduates);
        graduates += at.graduates ? 1 : 0;
        staying += at.graduates ? 0 : 1;
        EXPECT_EQ(Record().graduationNum, graduates);
        EXPECT_EQ(Record().students.size(), staying);
        // Out of the way of the later hours.
        student.property.Study = 0;
    }
}

}  // namespace
}  // namespace marrowfen
