// marrowfen-autoplay: the scripted player plays a new game through, and its milestones are printed
// as it reaches them (docs/balance.md).
#include <CLI/CLI.hpp>
#include <iostream>

#include "autoplay/scripted_player.h"
#include "drive/driver.h"
#include "engine/base/log.h"

namespace marrowfen {
namespace {

// Fixed, so that a seed always gives the same game.
constexpr double kWallClock = 1'772'452'800;
// The help text of --hours gives this number too, so change both together.
constexpr double kLongestGameHours = 25;

void Print(const std::string& line) {
    // Flushes after every line, so that a long run can be followed even through a pipe.
    std::cout << line << std::endl;
}

int Play(const DriverOptions& options, double hours, bool printsTasks) {
    // Set before the driver starts, to keep lesser log lines out from among the milestones.
    Log::SetConsoleLevel(Log::Level::Error);
    Driver driver(options);
    // Declared after the driver, so it is destroyed first, as it holds a reference to it.
    ScriptedPlayer player(driver);
    player.chronicle.onMilestone = Print;
    if (printsTasks) {
        player.chronicle.onTask = Print;
    }
    const bool hasFinished =
        player.PlayUntil([&player] { return player.HasFinished(); }, hours * Chronicle::kHour);
    Print(player.chronicle.Summary());
    Print(fmt::format("{}; {} failures", hasFinished ? "finished" : "not finished",
                      driver.FailureCount()));
    driver.Quit();
    // A play that finishes still fails the run if the driver counted any failure.
    return hasFinished && driver.FailureCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace marrowfen

int main(int argc, char** argv) {
    marrowfen::DriverOptions options{.now = marrowfen::kWallClock,
                                     .adverts = marrowfen::AdvertEnding::Skip};
    double hours = marrowfen::kLongestGameHours;
    bool printsTasks = false;
    CLI::App app("Plays Marrowfen through by tapping, and prints when it reached what.");
    try {
        app.add_option("--profile", options.runtime.profileDir, "An empty folder for the save")
            ->required();
        app.add_option("--seed", options.runtime.seed, "Default 1");
        app.add_option("--hours", hours, "Stop after this much play; default 25");
        app.add_flag("--tasks", printsTasks, "Also print each task as it is claimed");
        // On a bad option or a call for help this macro returns from main itself, with the
        // parser's own exit code.
        CLI11_PARSE(app, argc, argv);
        return marrowfen::Play(options, hours, printsTasks);
    } catch (const std::exception& error) {
        // Exceptions thrown during play end up here, and give a message and a failing exit code.
        fmt::print(stderr, "marrowfen-autoplay: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
