/*
 * Keeps the record of a play: when each milestone was first reached, the longest wait, the most
 * money held and the tasks done. Update polls the game's shared data and passes what it finds to
 * Reach, which stores a milestone once and reports it as a line. Only drop-outs are counted from
 * an event, as they happen. Since everything else is seen only when Update runs, it has to be
 * called often for the times to be close.
 */
#include "autoplay/chronicle.h"

#include <algorithm>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/global.h"
#include "core/tutorial_link.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

constexpr int kLastOpeningSequence = 3;

// The save keeps no such count.
struct DropOutCount {
    int students = 0;
};

GameDataManager& Data() {
    return GameDataManager::instance();
}

bool HasFiveStars(const MapData& campus) {
    return Data().GetStarByMap(campus.id) >= Config::MAP_MAX_STAR_NUM;
}

// Compares counts and not ids, so it relies on each finished task being listed once. It looks at
// the current campus only.
bool HasDoneEveryTask() {
    return Data().GetMapData().taskCompletedIds.size() ==
           GameConfigManager::instance().TaskConfig().size();
}

std::string AverageNeeds(const std::vector<StudentData>& students) {
    std::string text;
    for (size_t need = 0; need < kStudentPropertyCount; ++need) {
        float average = 0;
        for (const StudentData& student : students) {
            // Divides inside the loop, so a campus with no students gives 0 and never divides by
            // zero.
            average += student.property.at(need) / static_cast<float>(students.size());
        }
        text += fmt::format(" {:3.0f}", average);
    }
    return text;
}

std::string Line(double now, const std::string& what) {
    // Whole minutes, with the seconds dropped: 5430 seconds give 90, printed as 1:30.
    const auto minutes = static_cast<int>(now / Chronicle::kMinute);
    const MapData& campus = Data().GetMapData();
    return fmt::format(
        "{:2}:{:02}  {:.2f} stars {:7.0f} money {:2} students {:4} graduated {:3} left  needs{}  "
        "{}",
        minutes / 60, minutes % 60, Data().GetStarByMap(campus.id), Data().GetMoney(),
        campus.students.size(), Chronicle::Graduates(), Chronicle::DropOuts(),
        AverageNeeds(campus.students), what);
}

}  // namespace

std::string Chronicle::Star(MapID campus, int star) {
    return fmt::format("star {} of campus {}", star, ToInt(campus));
}

std::string Chronicle::AllTasks(MapID campus) {
    return fmt::format("every task of campus {}", ToInt(campus));
}

std::string Chronicle::Sequence(int id) {
    return fmt::format("tutorial sequence {}", id);
}

Chronicle::Chronicle() {
    // The handler captures nothing and counts in shared state, so it does not depend on this
    // object staying alive. A second Chronicle in the same game would count each drop-out twice.
    EventManager::OnStudentTuiXue().Subscribe(+[] { ++Shared<DropOutCount>().students; });
}

void Chronicle::Update(double now) {
    const MapID campus = Global::curMapID();
    // Until the opening is over the start of the wait moves along with the time, so the opening is
    // not counted as waiting. Later a wait still going on counts too, not just one ended by a
    // purchase.
    if (!TimeOf(kTutorial)) {
        _waitingSince = now;
    } else if (now <= kHour) {
        longestWait = std::max(longestWait, now - _waitingSince);
    }
    mostMoney = std::max(mostMoney, Data().GetMoney());
    UpdateTasks(now);

    if (const int sequence = Data().GetGuideStepId(); sequence > kLastOpeningSequence) {
        // A step past the opening means one of two things: a later sequence is running, or none is
        // and the opening is over.
        Reach(Tutorial().IsRunning() ? Sequence(sequence) : kTutorial, true, now);
    }
    Reach(kGraduate, Graduates() > 0, now);
    // Goes through all the whole stars, so a jump from 0.8 to 2.4 between two updates still
    // records both 1 and 2.
    for (int star = 1; static_cast<float>(star) <= Data().GetStarByMap(campus); ++star) {
        Reach(Star(campus, star), true, now);
    }
    Reach(kSecondCampus, campus == MapID::ChuShi, now);
    Reach(AllTasks(campus), HasDoneEveryTask(), now);
    Reach(kFiveStarsOnBoth, std::ranges::all_of(Data().GetData().maps, HasFiveStars), now);
}

void Chronicle::NotePurchase(double now) {
    // Comes before the wait is reset, or the last stretch up to this purchase would be missing
    // from the longest wait.
    Update(now);
    ++purchases;
    _waitingSince = now;
}

std::optional<double> Chronicle::TimeOf(const std::string& milestone) const {
    const auto found =
        std::ranges::find(_milestones, milestone, &std::pair<std::string, double>::first);
    return found == _milestones.end() ? std::nullopt : std::optional(found->second);
}

int Chronicle::Graduates() {
    int graduates = 0;
    for (const MapData& campus : Data().GetData().maps) {
        graduates += campus.graduationNum;
    }
    return graduates;
}

int Chronicle::DropOuts() {
    return Shared<DropOutCount>().students;
}

std::string Chronicle::Summary() const {
    return fmt::format(
        "{} purchases; longest wait in the first hour {:.0f} s; most money held {:.0f}; "
        "{} graduated, {} dropped out",
        purchases, longestWait, mostMoney, Graduates(), DropOuts());
}

void Chronicle::Reach(const std::string& milestone, bool isReached, double now) {
    // The first time stands: a milestone that no longer holds is neither removed nor reported
    // again.
    if (isReached && !TimeOf(milestone)) {
        _milestones.emplace_back(milestone, now);
        if (onMilestone) {
            onMilestone(Line(now, milestone));
        }
    }
}

void Chronicle::UpdateTasks(double now) {
    const std::vector<int>& done = Data().GetMapData().taskCompletedIds;
    // On a change of campus the list is another one. Tasks already done there are skipped, not
    // reported as new.
    if (std::exchange(_campus, Global::curMapID()) != Global::curMapID()) {
        _tasksDone = done.size();
    }
    // Without a listener the count stays put, so tasks done meanwhile are told once one is set,
    // unless the campus changes first.
    for (; onTask && _tasksDone < done.size(); ++_tasksDone) {
        const TaskConfig& task = GameConfigManager::instance().TaskConfig().at(done[_tasksDone]);
        onTask(Line(now, fmt::format("task {} {}", task.id, task.minDes)));
    }
}

bool IsCampusFinished() {
    return HasFiveStars(Data().GetMapData()) && HasDoneEveryTask();
}

}  // namespace marrowfen
