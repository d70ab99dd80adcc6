// The real program, in a real window on a virtual display.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "data/game_data_manager.h"
#include "engine/content/resources.h"
#include "engine/storage/database.h"
#include "support/play_test.h"
#include "support/process.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Words = std::vector<std::string>;

// Runs the game as a child process on a virtual display of the test's own and judges it by exit
// code, standard error, log and profile. The in-process game of PlayTest uses the same profile, so
// it can prepare a save beforehand or inspect the result, but the two must not hold the profile at
// once unless a refusal is wanted.
class ProgramPlayTest : public PlayTest {
protected:
    void SetUp() override {
        // Xvfb prints the number of the display it chose once it is ready for clients. Waiting for
        // its end as well makes a failed start show up at once, with its errors.
        ASSERT_TRUE(
            Eventually([this] { return !_screen.IsRunning() || !_screen.Output().empty(); }));
        ASSERT_TRUE(_screen.IsRunning()) << _screen.Errors();
        _display = fmt::format("DISPLAY=:{}", std::stoi(_screen.Output()));
    }

    // Killed outright, it would leave its socket behind.
    void TearDown() override {
        _screen.Signal(SIGTERM);
        _screen.Wait();
    }

    Words Game(const Words& variables = {}) const {
        // Both variables could steer SDL away from the X display, so they are removed from what
        // the game inherits.
        Words command{"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", _display};
        command.emplace_back("ALSOFT_DRIVERS=null");
        // Placed after the defaults because env lets the later of two assignments win. This is how
        // a test replaces DISPLAY or ALSOFT_DRIVERS.
        command.insert(command.end(), variables.begin(), variables.end());
        command.insert(command.end(), {program, "--debug", "--profile", profile.Path()});
        return command;
    }

    // Acts on the game's window, which is "%1" to xdotool.
    void Xdotool(const Words& action) const {
        Words command{"env", _display, "xdotool", "search", "--class", "marrowfen"};
        command.insert(command.end(), action.begin(), action.end());
        Process xdotool(command);
        EXPECT_EQ(xdotool.Wait(), 0) << xdotool.Errors();
    }

    // The point is relative to the window and rounded to whole pixels, so positions found in a
    // rehearsal without a window can be used as they are.
    void Click(Vec2 at) const {
        Xdotool({"mousemove", "--window", "%1", fmt::format("{:.0f}", at.x),
                 fmt::format("{:.0f}", at.y), "mousedown", "1", "mouseup", "1"});
    }

    // It shows once all that the game needs is set up, the sound among it.
    void AwaitWindow(Process& game) const {
        const auto isShown = [this] {
            Process search(
                {"env", _display, "xdotool", "search", "--onlyvisible", "--class", "marrowfen"});
            return search.Wait() == 0;
        };
        // Stops early when the game has ended, instead of waiting out the time. The second look
        // then tells which of the two happened.
        Eventually([&] { return isShown() || !game.IsRunning(); });
        if (!isShown()) {
            Fail("the game's window never showed:\n{}", game.Errors());
        }
    }

    // Searches all that was logged so far, so a line that came before the call counts too. It is
    // meant for runs with --debug; quiet runs use AwaitWindow.
    static void AwaitLine(Process& game, std::string_view text) {
        const auto isLogged = [&] { return game.Errors().find(text) != std::string::npos; };
        Eventually([&] { return isLogged() || !game.IsRunning(); });
        if (!isLogged()) {
            Fail("the game never logged \"{}\":\n{}", text, game.Errors());
        }
    }

    // Its files' names, sizes and times. None is opened, which would cost a holder its lock.
    std::string ProfileListing() const {
        std::string listing;
        for (const fs::directory_entry& file : fs::directory_iterator(profile.Path())) {
            listing += fmt::format("{} {} {}\n", file.path().string(), file.file_size(),
                                   file.last_write_time().time_since_epoch().count());
        }
        return listing;
    }

    // The complaint is a piece of a regular expression. Without --debug, standard error has to
    // consist of exactly one line that contains it, and the exit code has to be 1. The command is
    // a copy, so the caller's keeps its flag.
    void ExpectRefusal(Words command, const std::string& complaint) const {
        std::erase(command, "--debug");
        const std::string before = ProfileListing();
        Process game(command);
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Errors(),
                    testing::MatchesRegex("marrowfen: [^\n]*" + complaint + "[^\n]*\n"));
        EXPECT_EQ(ProfileListing(), before) << complaint;
    }

    // Not constant, since the last test swaps in a copy of the program whose assets it can damage.
    std::string program = ProgramPath("marrowfen");

private:
    // Starts with the fixture, before SetUp. Without -noreset the server would reset itself
    // whenever its last client left, and each xdotool call is a client that comes and goes.
    Process _screen{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1100x24", "-noreset"}};
    std::string _display;
};

TEST_F(ProgramPlayTest, RealClicksBuyABuildingAndASignalQuitsInGoodOrder) {
    // A rehearsal without a window finds out where to click.
    options.now = static_cast<double>(std::time(nullptr));
    Start(Staging::SaveWithoutTutorial().Set("money", 1e6).Set("lastLoginDate", "2026/1/1"));
    const std::vector<Observe::Target> targets = Observe::Targets();
    const auto plot = std::ranges::find_if(targets, [](const Observe::Target& target) {
        return target.kind == "building" && target.reachable;
    });
    ASSERT_NE(plot, targets.end());
    driver->Tap(plot->at);
    Run(1);
    const Vec2 buy = Observe::FindControl("Buy").value().at;
    // Has to come before the real program starts, which refuses a profile that is in use. The
    // targets were copied, so the plot's position outlives the rehearsal.
    Kill();

    Process game(Game());
    AwaitLine(game, "loading Destroy");
    Click(plot->at);
    // Nothing tells when the pop-up has opened, and clicks after the purchase do no harm.
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::this_thread::sleep_for(500ms);
        Click(buy);
    }
    // Hiding the window has to bring about the logout by itself. Its line is awaited before the
    // signal is sent, so quitting cannot be what caused it.
    Xdotool({"windowunmap"});
    AwaitLine(game, "velmora_game_logout");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Errors(), testing::Not(testing::HasSubstr(" failed: ")));
    EXPECT_THAT(ReadFile(profile.Path() + "/marrowfen.log"), testing::EndsWith("has quit\n"));

    // Reads the same profile in process again: the building bought by real clicks has to have
    // reached the stored save.
    Start();
    EXPECT_TRUE(GameDataManager::instance().GetBuildingData(plot->uid).IsBuilt());
}

TEST_F(ProgramPlayTest, AnInterruptSavesTheMomentOfLeaving) {
    Process game(Game());
    AwaitLine(game, "loading Destroy");
    game.Signal(SIGINT);
    EXPECT_EQ(game.Wait(), 0);
    Launch();
    EXPECT_NE(GameDataManager::instance().GetOfflineTime(), "");
}

// Mesa names on standard error each call that GL refused, such as a copy to the window's pixels.
TEST_F(ProgramPlayTest, TheCampusReachesTheWindowWithNoCallRefused) {
    Process game(Game({"MESA_DEBUG=1"}));
    AwaitLine(game, "loading Destroy");
    // Leaves time for frames of the loaded campus to be drawn, so that refused calls in the
    // drawing are reported too and not only those made while loading.
    std::this_thread::sleep_for(2s);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Errors(), testing::Not(testing::HasSubstr("Mesa: User error")));
}

TEST_F(ProgramPlayTest, WithoutASoundCardItPlaysOnInSilence) {
    // Overrides the null driver that Game sets and points ALSA at a card that does not exist, so
    // opening the sound device has to fail.
    Words command = Game({"ALSOFT_DRIVERS=alsa", "ALSA_CARD=NoSuchCard"});
    std::erase(command, "--debug");
    Process game(command);
    AwaitWindow(game);
    std::this_thread::sleep_for(1s);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(game.Errors(), "");
    EXPECT_THAT(ReadFile(profile.Path() + "/marrowfen.log"), testing::EndsWith("has quit\n"));
}

TEST_F(ProgramPlayTest, WhatItCannotRunWithIsToldInOneLineAndLeavesTheProfileAlone) {
    const TempDir scratch;
    // A font configuration that lists no directories, so no font can be found. Its cache goes to
    // the scratch directory too.
    const std::string noFonts = scratch.Path() + "/fonts.conf";
    std::ofstream(noFonts) << "<fontconfig><cachedir>" << scratch.Path()
                           << "</cachedir></fontconfig>";
    ExpectRefusal(Game({"DISPLAY="}), "no display");
    ExpectRefusal(Game({"DISPLAY=:none"}), "no display");
    ExpectRefusal(Game({"MESA_GLES_VERSION_OVERRIDE=2.0"}), "OpenGL ES 3");
    ExpectRefusal(Game({"FONTCONFIG_FILE=" + noFonts}), "font");

    Launch();
    // The in-process game launched just before holds the profile, which has to be unchanged after
    // the refusal.
    ExpectRefusal(Game(), "in use");
    Kill();
    std::ofstream(fs::path(profile.Path()) / Database::kFileName) << std::string(5000, 'j');
    ExpectRefusal(Game(), "is damaged");

    const fs::path copy = scratch.Path();
    // A program in bin with assets beside that directory, so only copies get damaged. The first
    // run comes before any assets are there. The profile's database is still the damaged one, so
    // the complaints about content must come before any about the profile.
    fs::create_directory(copy / "bin");
    fs::copy_file(program, copy / "bin/marrowfen");
    program = copy / "bin/marrowfen";
    ExpectRefusal(Game(), "content .* is missing");
    fs::copy(AssetsBesideProgram(), copy / "assets", fs::copy_options::recursive);
    fs::resize_file(copy / "assets/Scenes/2.json", 1000);
    ExpectRefusal(Game(), "Scenes/2. is damaged");
    // The scene file stays cut short, so the sound file has to be the one complained of first.
    fs::resize_file(copy / "assets/Audio/HeiYe.wav", 1000);
    ExpectRefusal(Game(), "HeiYe.wav is missing or damaged");

    // Content that is well formed but wrong fails only while loading, which then ends alike.
    fs::copy(AssetsBesideProgram(), copy / "assets",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream(copy / "assets/Config/initSaveConfig.json") << R"({"maps": 5})";
    // The damaged database would end the run with its own complaint before the new starting
    // configuration was ever used.
    fs::remove(fs::path(profile.Path()) / Database::kFileName);
    Words command = Game();
    std::erase(command, "--debug");
    Process game(command);
    EXPECT_EQ(game.Wait(), 1);
    const std::string errors = game.Errors();
    // Skips the final newline and finds the one before it. In "a\nb\n" the search starts at 2 and
    // stops at 1, so the last line begins at 2. With a single line nothing is found, and npos + 1
    // wraps to 0, the whole text.
    const size_t lastLine = errors.rfind('\n', errors.size() - 2) + 1;
    EXPECT_THAT(errors.substr(lastLine),
                testing::MatchesRegex("marrowfen: the game could not be loaded: [^\n]*\n"));
}

}  // namespace
}  // namespace marrowfen
