// marrowfen-drive: plays the game with no window, by commands on standard input (docs/driving.md).
#include <fcntl.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/staging.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text_util.h"

namespace marrowfen {
namespace {

constexpr int kLargestSide = 8192;

// A pipe's too, as a shell's process substitution gives, which the game's own reads refuse.
std::string BytesOf(const std::string& path) {
    const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        // Fetched at once, before another call can replace the system's last error.
        const std::string reason = SystemError();
        Fail("{} cannot be read ({})", path, reason);
    }
    return ReadAll(file, path);
}

// A side that is no number becomes 0 and fails the range test, as "0x960" does when clamping makes
// it 1x960. A text without an x has one part that serves as both sides, so the count of parts is
// tested as well.
Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const Vec2 size(TryParse<int>(sides.front()).value_or(0),
                    TryParse<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || size != glm::clamp(size, Vec2(1), Vec2(kLargestSide))) {
        Fail("--size takes WxH, each from 1 to {}", kLargestSide);
    }
    return size;
}

void AddOptions(CLI::App& app, DriverOptions& options) {
    const std::map<std::string, AdvertEnding> endings{{"reward", AdvertEnding::Reward},
                                                      {"skip", AdvertEnding::Skip},
                                                      {"error", AdvertEnding::Error},
                                                      {"none", AdvertEnding::None},
                                                      {"manual", AdvertEnding::Manual}};
    // The callbacks run during parsing, after this function has returned, so what they hold by
    // reference must belong to the caller.
    const auto add = [&app](const char* name, const char* help,
                            const std::function<void(const std::string&)>& take) {
        return app.add_option_function<std::string>(name, take, help);
    };
    RuntimeOptions& runtime = options.runtime;
    app.add_option("--profile", runtime.profileDir, "Save store and preferences")->required();
    app.add_option("--seed", runtime.seed, "Default 1");
    app.add_option("--now", options.now, "The wall clock at the start, in Unix seconds");
    app.add_option("--map", options.map, "First store this as the current campus");
    app.add_flag("--debug", runtime.debug, "The bridge's debug flag");
    app.add_option("--server", runtime.serverUrl, "A real server in place of the built-in one");
    // This and --stage fill the same field, so only one of the two saves can reach the store.
    add("--import-save", "First store this file's bytes as the save, unchecked",
        [&options](const std::string& file) { options.save = BytesOf(file); });
    add("--stage", "First store a save: new, without the tutorial; or fully built and staffed",
        [&options](const std::string& stage) {
            // The check below lets through two names only, so anything but "new" means "built".
            options.save =
                (stage == "new" ? Staging::SaveWithoutTutorial() : Staging::FullyBuiltSave())
                    .Dump();
        })
        ->check(CLI::IsMember({"new", "built"}));
    // The table of endings is copied into the callback because the local one is gone by the time
    // of parsing.
    add("--adverts", "How adverts end; default reward",
        [&options, endings](const std::string& name) { options.adverts = endings.at(name); })
        ->check(CLI::IsMember(endings));
    add("--size", "WxH in pixels; default 540x960",
        [&runtime](const std::string& size) { runtime.screenSize = ParseSize(size); });
}

int Drive(const DriverOptions& options) {
    Log::SetConsoleLevel(Log::Level::Info);
    // The game is started here, but no frame runs until a command asks for one.
    Driver driver(options);
    std::string line;
    // The quit request is tested first, so that after a quit no further line is waited for. The
    // end of the input closes the session in the same way.
    while (!Runtime::Current().IsQuitRequested() && std::getline(std::cin, line)) {
        if (const Json answer = Execute(driver, line); !answer.IsNull()) {
            // The flush matters: a program that talks through a pipe waits for each answer before
            // it sends its next line.
            std::cout << answer.Dump() << std::endl;
        }
    }
    // A refusal leaves by exception, past Quit, and main turns it into a message and a failing
    // exit code.
    if (!Runtime::Current().Refusal().empty()) {
        Fail("{}", Runtime::Current().Refusal());
    }
    driver.Quit();
    // Failures counted by the runtime fail the whole run, even when each command got a normal
    // answer.
    return driver.FailureCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace marrowfen

int main(int argc, char** argv) {
    marrowfen::DriverOptions options;
    // Set before parsing, so that --now can replace it.
    options.now = static_cast<double>(std::time(nullptr));
    CLI::App app("Plays Marrowfen with no window: a command a line in, a JSON object a line out.");
    try {
        marrowfen::AddOptions(app, options);
        // On a parse error or a call for help this macro returns from main by itself. The handler
        // below is for the other failures, such as an unreadable save or a profile that cannot be
        // used.
        CLI11_PARSE(app, argc, argv);
        return marrowfen::Drive(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "marrowfen-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
