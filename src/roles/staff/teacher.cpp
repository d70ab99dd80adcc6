/*
 * Switches a teacher between its ordinary work and a class. Each frame Worker::OnFrame runs first
 * and may end the shift; FollowTimetable then compares the event in progress with IsClassDue and
 * acts only when the two disagree.
 */
#include "roles/staff/teacher.h"

#include <algorithm>

#include "core/global.h"
#include "engine/content/fields.h"
#include "roles/staff/go_to_shang_ke.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

// Teachers set out after this minute of the hour before a class.
constexpr int kSetOutMinute = 30;

}  // namespace

MARROWFEN_COMPONENT(Teacher);

bool Teacher::IsClassDue() {
    const TimeManager& clock = TimeManager::GetInstance();
    const int hour = clock.GetCurrentHour();
    const bool isLate = clock.GetCurrentMinute() > kSetOutMinute;
    const std::vector<Timeline>& periods = clock.BusinessTimeDic.at(ScheduleType::ShangKe);
    return std::any_of(periods.begin(), periods.end(), [=](const Timeline& period) {
        // For a period that starts at 8, 7:30 is still too early and 7:31 is due.
        return period.Holds(hour) || (isLate && hour == period.startTime - 1);
    });
}

void Teacher::Init() {
    Worker::Init();
    _goToShangKe = std::make_unique<RE::RE_GoToShangKe>(*this);
}

void Teacher::OnFrame() {
    Worker::OnFrame();
    // An event that is already completing is left to finish before another switch is considered.
    if (IsWorking && Global::IsLoadDone() && !m_CurrentRE->isCompleting) {
        FollowTimetable();
    }
}

void Teacher::FollowTimetable() {
    const bool isTeaching = m_CurrentRE == _goToShangKe.get();
    if (isTeaching == IsClassDue()) {
        return;
    }
    if (isTeaching) {
        TransitionToEvent(*_goToWork);
    } else if (const Uid lectern = GameManager::GetInstance().GetNoTeacherTargetJiangTaiPoint()) {
        // Has to be set before the transition, as RE_GoToShangKe::OnEnter reads it. With no free
        // lectern (uid 0) the teacher keeps its present event and looks again next frame.
        WishTargetUid = lectern;
        TransitionToEvent(*_goToShangKe);
    }
}

}  // namespace marrowfen
