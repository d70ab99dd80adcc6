// What the scripted player has reached, and when. Times are seconds of play.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/ids.h"

namespace marrowfen {

class Chronicle {
public:
    static constexpr double kMinute = 60;
    static constexpr double kHour = 3600;

    static constexpr const char* kTutorial = "the opening is over";
    static constexpr const char* kGraduate = "a graduate";
    static constexpr const char* kSecondCampus = "the second campus";
    static constexpr const char* kFiveStarsOnBoth = "five stars on both";
    static std::string Star(MapID campus, int star);
    static std::string AllTasks(MapID campus);
    // The start of a tutorial sequence that follows the opening.
    static std::string Sequence(int id);

    // Of a game that is running.
    Chronicle();

    // Looks the game over for anything new.
    void Update(double now);
    void NotePurchase(double now);

    std::optional<double> TimeOf(const std::string& milestone) const;
    // The last purchase.
    double WaitingSince() const { return _waitingSince; }
    // On both campuses.
    static int Graduates();
    static int DropOuts();
    // The counts, in a line.
    std::string Summary() const;

    // Each is told a line with the time and the state of the school, if it is set.
    std::function<void(const std::string&)> onMilestone;
    std::function<void(const std::string&)> onTask;

    int purchases = 0;
    // From one purchase to the next, after the opening and within the first hour.
    double longestWait = 0;
    float mostMoney = 0;

private:
    void Reach(const std::string& milestone, bool isReached, double now);
    void UpdateTasks(double now);

    std::vector<std::pair<std::string, double>> _milestones;
    double _waitingSince = 0;
    MapID _campus{};
    size_t _tasksDone = 0;
};

// The current campus has five stars, and no task left.
bool IsCampusFinished();

}  // namespace marrowfen
