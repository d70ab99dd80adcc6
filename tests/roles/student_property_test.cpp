/*
 * Pins down the arithmetic of a student's needs: which states they bring, how states change gains,
 * what an hour costs and which need counts as lowest or highest. Of the numbers in a
 * StudentProperty the first is Clean, the second Satiety, the fourth Health and the fifth Study,
 * which is 0 when left out. States are read with Buffs and passed to the call that uses them, so
 * they are those held before the change.
 */
#include "roles/students/student_property.h"

#include <gmock/gmock.h>

#include "roles/students/leave.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using Name = StudentPropertyName;
using testing::ElementsAre;
using StudentPropertyTest = RuntimeTest;

TEST_F(StudentPropertyTest, StatesBeginAtTheirThresholds) {
    // The limits count as reached: 160 and 40 bring a state, 159 and 41 do not. At 0 the graver
    // state joins the milder one instead of replacing it.
    EXPECT_THAT((StudentProperty{160, 159, 41, 40}.Buffs()),
                ElementsAre(Buff::GanJing, Buff::ShengBing));
    EXPECT_THAT((StudentProperty{100, 100, 0, 0}.Buffs()),
                ElementsAre(Buff::JuSang, Buff::ShengBing, Buff::BengKui, Buff::ZhongBing));
}

TEST_F(StudentPropertyTest, GainsFollowTheStatesHeld) {
    struct Case {
        StudentProperty before;
        Name need;
        float gain;
        float after;
    };
    // A high Clean turns 10 into 11 and a low one into 9, results stop at 0 and 200, and the loss
    // from 160 is not scaled. For Study two good states add up, 10 * 1.2 = 12, and its value may
    // fall below 0.
    const Case cases[] = {
        {{160, 100, 100, 100}, Name::Clean, 10, 171},
        {{40, 100, 100, 100}, Name::Clean, 10, 49},
        {{195, 100, 100, 100}, Name::Clean, 10, 200},
        {{160, 100, 100, 100}, Name::Clean, -10, 150},
        {{100, 5, 100, 100}, Name::Satiety, -10, 0},
        // Only serious illness slows healing.
        {{100, 100, 100, 20}, Name::Health, 10, 30},
        {{100, 100, 100, 0}, Name::Health, 10, 9},
        {{100, 100, 170, 170}, Name::Study, 10, 12},
        {{100, 100, 10, 0}, Name::Study, -10, -8},
    };
    // Taken by copy, because Add changes the needs and the table is const.
    for (Case each : cases) {
        each.before.Add(each.need, each.gain, each.before.Buffs());
        EXPECT_FLOAT_EQ(each.before.GetPropertyValue(each.need), each.after);
    }
}

TEST_F(StudentPropertyTest, AnHourCostsMoreWhenLowAndAmongRubbish) {
    Config::RubbishFactor() = 1.5F;
    StudentProperty needs{30, 100, 3, 40, 50};
    needs.LoseAnHour(needs.Buffs());
    // The numbers fit a loss of 2, doubled for low needs, with the rubbish factor on Clean: 2 * 2
    // * 1.5 = 6 takes 30 to 24. The third need stops at 0, and Study loses nothing.
    EXPECT_THAT(needs.ToArray(), ElementsAre(24, 98, 0, 36, 50));
}

TEST_F(StudentPropertyTest, TiesGoToTheEarlierNeedAndStudyIsLeftOut) {
    const StudentProperty needs{140, 99, 140, 99, 0};
    EXPECT_EQ(needs.GetMin(), Name::Satiety);
    EXPECT_EQ(needs.GetMax(), Name::Clean);
}

TEST(GraduationPhoto, RowsOfSevenFillFromTheMiddle) {
    // Places go right and left of the middle in turn, 2 apart. The eighth, index 7, starts a new
    // row 2 behind.
    const Vec3 places[] = {{0, 0, 0},  {2, 0, 0}, {-2, 0, 0}, {4, 0, 0},
                           {-4, 0, 0}, {6, 0, 0}, {-6, 0, 0}, {0, 0, -2}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(RE::RE_Leave::PhotoOffset(i), places[i]);
    }
}

}  // namespace
}  // namespace marrowfen
