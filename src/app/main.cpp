// The program: reads the command line, checks all that the game needs, and plays it in a window.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <optional>
#include <random>

#include "app/wiring.h"
#include "data/config/game_config_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/log.h"
#include "engine/content/content_check.h"
#include "engine/platform/device.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/storage/database.h"
#include "engine/text/fonts.h"

namespace marrowfen {
namespace {

constexpr const char* kTitle = "马洛芬学院";

// Follows the XDG convention: XDG_DATA_HOME counts only as an absolute path, so an empty or
// relative one falls through to HOME. With HOME at /home/player the profile is
// /home/player/.local/share/marrowfen.
std::string DefaultProfile() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return fmt::format("{}/marrowfen", data);
    }
    // An empty HOME counts as none, as it would put the profile at the root of the file system.
    if (const char* home = std::getenv("HOME"); home && home[0]) {
        return fmt::format("{}/.local/share/marrowfen", home);
    }
    Fail("there is no home folder for the profile; name one with --profile");
}

void Play(RuntimeOptions options) {
    // Looked up only when no --profile was given, so a machine without a home folder can still
    // play with one named.
    if (options.profileDir.empty()) {
        options.profileDir = DefaultProfile();
    }
    // A fresh seed for each run, so that chance in the game differs from one start to the next.
    options.seed = std::random_device()();
    CatchQuitSignals();
    // Declared first, as the runtime needs its GL context to the very end.
    std::optional<Window> window;
    Runtime runtime(options);

    // Whatever else may refuse goes before the profile, so that a failed start leaves it alone.
    CheckContent();
    Shared<Fonts>();
    // The renderer needs the window's GL context, so StartGl has to come after this.
    window.emplace(kTitle, options.screenSize);
    Shared<Renderer>().StartGl();
    // The result is unused: the call is here to create the manager now, so that a failure in doing
    // so ends the start before the database is opened.
    GameConfigManager::instance();
    Shared<Database>();

    // The log lies inside the profile, so it too is opened only after the checks above have
    // passed.
    Log::OpenFile(options.profileDir + "/marrowfen.log", Database::kRoomForSaves);
    Log::Info("marrowfen {} starts", ApplicationVersion());
    Shared<AudioMixer>().SetDevice(AudioDevice::OpenDefault());
    StartGame();
    RunMainLoop(*window);
    Log::Info("marrowfen has quit");
}

}  // namespace
}  // namespace marrowfen

int main(int argc, char** argv) {
    using namespace marrowfen;
    RuntimeOptions options;
    CLI::App app(fmt::format("Marrowfen ({}), a campus management game.", kTitle), "marrowfen");
    app.set_version_flag("--version", fmt::format("marrowfen {}", ApplicationVersion()));
    app.add_flag("--debug", options.debug, "Show the debug button, and log more");
    app.add_option("--profile", options.profileDir,
                   "Where the save, the preferences and the log are kept\n"
                   "(default: $XDG_DATA_HOME/marrowfen)")
        ->type_name("DIR");
    app.add_option("--server", options.serverUrl,
                   "Ask this server for the time and send it the reports\n"
                   "(default: nothing leaves the machine)")
        ->type_name("URL");
    // On a bad option, and after --help or --version, this macro returns from main with the exit
    // code, so none of these gets as far as a window.
    CLI11_PARSE(app, argc, argv);

    // Set before Play, so that the messages of the start-up already follow it.
    Log::SetConsoleLevel(options.debug ? Log::Level::Info : Log::Level::Warning);
    // An exception leaves Play first, which takes down the runtime and the window, and only then
    // is its message printed. The exit code tells a calling script that the game did not start or
    // broke off.
    try {
        Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "marrowfen: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
