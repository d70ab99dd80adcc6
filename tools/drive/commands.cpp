/*
 * Turns one line of text into one call on the game and one JSON answer. Execute trims the line,
 * Perform looks up its first word in kCommands, ReadArguments checks the rest against the usage
 * text, and the handler does the work through the driver, staging or observing code. A handler
 * that returns null is answered with the state, read after it has run. A failed requirement
 * travels up as an exception, which Execute turns into an error object.
 */
#include "drive/commands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "core/events/event_manager.h"
#include "data/game_data_manager.h"
#include "drive/driver.h"
#include "drive/observe.h"
#include "drive/staging.h"
#include "engine/base/text_util.h"
#include "engine/widgets/popup.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;

// Keeps clocks and positions far from overflowing.
constexpr double kLargestNumber = 1e11;
// In game seconds: at 60 frames a second this is 3600 frames, however long they take to compute.
constexpr double kLongestLoad = 60;
constexpr int kHoursPerDay = 24;

// What follows a command's name.
struct Arguments {
    // Handlers can use fixed indexes because ReadArguments has already matched the count to the
    // usage.
    double At(size_t index) const { return numbers.at(index); }
    Vec2 Point(size_t index) const { return {At(index), At(index + 1)}; }

    // This must stay the first member, since ReadArguments fills it by position with
    // Arguments{text}.
    std::string text;
    std::vector<double> numbers;
};

struct Command {
    // As many numbers as the usage has words after the name; or else the rest of the line.
    enum class Takes { Numbers, Text };

    // It serves three ends: the first word is the name to look up, the number of spaces is the
    // number of arguments, and the whole is the complaint about a bad line. Words must therefore
    // be parted by single spaces.
    std::string_view usage;
    // Null stands for the state.
    Json (*perform)(Driver&, const Arguments&);
    Takes takes = Takes::Numbers;
};

template <class List>
Json ListAnswer(const char* key, const List& list) {
    Json::Array entries;
    for (const auto& entry : list) {
        entries.push_back(Observe::ToJson(entry));
    }
    return Json::Object{{key, entries}};
}

void Require(bool holds, std::string_view complaint) {
    if (!holds) {
        // The complaint goes in as a value, not as the format, so that braces in it stay plain
        // text.
        Fail("{}", complaint);
    }
}

Json Run(Driver& driver, const Arguments& arguments) {
    Require(arguments.At(0) >= 0, "time cannot run backwards");
    driver.Run(arguments.At(0));
    return {};
}

Json Tap(Driver& driver, const Arguments& arguments) {
    driver.Tap(arguments.Point(0));
    return {};
}

Json Drag(Driver& driver, const Arguments& arguments) {
    driver.Drag(arguments.Point(0), arguments.Point(2));
    return {};
}

Json Zoom(Driver& driver, const Arguments& arguments) {
    Require(arguments.At(0) > 0, "the factor must be above 0");
    driver.Zoom(static_cast<float>(arguments.At(0)));
    return {};
}

Json Pause(Driver& driver, const Arguments&) {
    driver.Pause();
    return {};
}

Json Resume(Driver& driver, const Arguments&) {
    driver.Resume();
    return {};
}

Json Away(Driver& driver, const Arguments& arguments) {
    // Unlike run, this takes a negative number: -3600 sets the wall clock back an hour.
    driver.Away(arguments.At(0));
    return {};
}

Json Save(Driver&, const Arguments&) {
    return Json::Object{{"save", Json::Parse(GameDataManager::instance().SaveText())}};
}

// Whether the path, made whole, is the folder or lies anywhere under it.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    std::error_code unreachable;
    for (fs::path each = path;; each = each.parent_path()) {
        // This compares what is on disk, not spelling. A path that does not exist yet gives an
        // error, which counts as no match, and the climb goes on: /p/a/new.png is tried, then
        // /p/a, then /p.
        if (fs::equivalent(each, folder, unreachable)) {
            return true;
        }
        // The root is its own parent, which ends the climb.
        if (each == each.parent_path()) {
            return false;
        }
    }
}

// Only a plain file may give way to the picture: a device, a pipe or a folder serves others too.
bool IsNewOrPlainFile(const fs::path& path) {
    // The overload with an error code does not throw. A path whose status cannot be learned is
    // neither of the two types below and is refused.
    std::error_code unknown;
    const fs::file_type type = fs::status(path, unknown).type();
    return type == fs::file_type::not_found || type == fs::file_type::regular;
}

// Where the picture goes, with links and ".." resolved: never into the profile, where it could
// take the place of the store, and never over a device, a pipe or a folder.
std::string PictureFile(const std::string& file) {
    // Weakly, because the picture need not exist yet: the part of the path that does is resolved
    // and the rest is appended.
    const fs::path target = fs::weakly_canonical(fs::absolute(file));
    const fs::path profile = fs::weakly_canonical(Runtime::Current().Options().profileDir);
    Require(!IsWithin(target, profile), "the picture cannot go inside the profile");
    Require(IsNewOrPlainFile(target), "the picture can only go to a new path or over a file");
    return target.string();
}

Json Shot(Driver& driver, const Arguments& arguments) {
    // Checked before drawing, so a refused path costs no picture.
    const std::string file = PictureFile(arguments.text);
    const auto start = std::chrono::steady_clock::now();
    Picture picture;
    const FrameStats stats = driver.Draw(picture);
    // Taken before the PNG is written, so the time covers the drawing alone.
    const std::chrono::duration<float, std::milli> took = std::chrono::steady_clock::now() - start;
    picture.SavePng(file);
    return Json::Object{{"triangles", stats.triangles},
                        {"drawCalls", stats.drawCalls},
                        {"milliseconds", took.count()}};
}

Json Load(Driver& driver, const Arguments&) {
    // The condition is tested before the first frame, so a game that is already loaded does not
    // move.
    Require(driver.RunUntil(Observe::IsLoaded, kLongestLoad), "loading did not finish");
    return {};
}

Json Press(Driver& driver, const Arguments& arguments) {
    const std::optional<Observe::UiNode> control = Observe::FindControl(arguments.text);
    Require(control.has_value(), "no such control can be reached");
    // The press is an ordinary tap on the control's middle, so it passes through the same input
    // path as a finger.
    driver.Tap(control->at);
    return {};
}

Json Touch(Driver& driver, const Arguments& arguments) {
    Require(Staging::TapInWorld(driver, arguments.text), "no such target can be reached");
    return {};
}

Json Look(Driver& driver, const Arguments& arguments) {
    Require(arguments.At(2) > 0, "the zoom must be above 0");
    Staging::Look({arguments.At(0), 0, arguments.At(1)}, static_cast<float>(arguments.At(2)));
    driver.RunFrames(1);
    return {};
}

Json ShowPopup(Driver& driver, const Arguments& arguments) {
    Require(Observe::IsLoaded() && Popups::Exists(arguments.text), "there is no such pop-up");
    Staging::ShowPopup(arguments.text);
    // A second of frames passes before the answer, so the state shows the game with the pop-up at
    // work.
    driver.Run(1);
    return {};
}

Json Hour(Driver& driver, const Arguments& arguments) {
    Require(Observe::IsLoaded(), "loading is not done");
    Require(arguments.At(0) >= 0 && arguments.At(0) < kHoursPerDay, "there is no such hour");
    // The fraction is cut off: 23.5 passes the check above and sets 23:00.
    TimeManager::GetInstance().SetHourAndMinute(static_cast<int>(arguments.At(0)), 0);
    driver.RunFrames(1);
    return {};
}

Json ChangeCampus(Driver& driver, const Arguments& arguments) {
    Require(Observe::IsLoaded(), "loading is not done");
    // Compared before the cast, so 1.5 is refused and not rounded to a campus.
    Require(arguments.At(0) == 1 || arguments.At(0) == 2, "there is no such campus");
    EventManager::OnShowChangeScene().BroadCastEvent(static_cast<MapID>(arguments.At(0)));
    driver.RunFrames(1);
    return {};
}

// An entry without a Takes value has its words read as numbers, so a command that needs a name or
// path must say Text. Perform takes the first entry whose name fits.
constexpr auto kCommands = std::to_array<Command>({
    {"run SECONDS", Run},
    {"state", [](Driver&, const Arguments&) { return Json(); }},
    {"tap X Y", Tap},
    {"drag X1 Y1 X2 Y2", Drag},
    {"zoom FACTOR", Zoom},
    {"pause", Pause},
    {"resume", Resume},
    {"away SECONDS", Away},
    {"save", Save},
    {"ui", [](Driver&, const Arguments&) { return ListAnswer("nodes", Observe::Ui()); }},
    {"targets",
     [](Driver&, const Arguments&) { return ListAnswer("targets", Observe::Targets()); }},
    {"shot FILE", Shot, Command::Takes::Text},
    {"load", Load},
    {"press CAPTION_OR_PATH", Press, Command::Takes::Text},
    {"touch PATH", Touch, Command::Takes::Text},
    {"look X Z ZOOM", Look},
    {"popup NAME", ShowPopup, Command::Takes::Text},
    {"hour HOUR", Hour},
    {"campus N", ChangeCampus},
});

Arguments ReadArguments(const Command& command, const std::string& text) {
    const std::string usage = fmt::format("usage: {}", command.usage);
    Arguments arguments{text};
    if (command.takes == Command::Takes::Text) {
        Require(!text.empty(), usage);
        return arguments;
    }
    for (const std::string& word : Split(text, ' ')) {
        // Doubled spaces leave empty words, which are skipped: "10  20" still gives two numbers.
        if (!word.empty()) {
            const std::optional<double> number = TryParse<double>(word);
            // Infinity is too large, and a NaN fails too because every comparison with it is
            // false.
            Require(number && std::abs(*number) <= kLargestNumber, usage);
            arguments.numbers.push_back(*number);
        }
    }
    // "drag X1 Y1 X2 Y2" has four spaces and so wants four numbers; "pause" has none, and a number
    // after it is an error.
    Require(std::ssize(arguments.numbers) == std::ranges::count(command.usage, ' '), usage);
    return arguments;
}

Json Perform(Driver& driver, const std::string& line) {
    // With no space in the line, find gives npos and the whole line is the name.
    const std::string name = line.substr(0, line.find(' '));
    // Kept out of the table because its null answer must stay null, where a table command's null
    // becomes the state.
    if (name == "quit") {
        Require(line == name, "usage: quit");
        Runtime::Current().RequestQuit();
        return {};
    }
    const auto* command = std::ranges::find(kCommands, name, [](const Command& each) {
        return each.usage.substr(0, each.usage.find(' '));
    });
    Require(command != kCommands.end(), "there is no such command");
    // The arguments are read before the handler is entered, so a malformed line fails without
    // touching the game.
    const Json answer =
        command->perform(driver, ReadArguments(*command, Trimmed(line.substr(name.size()))));
    return answer.IsNull() ? Observe::State() : answer;
}

}  // namespace

Json Execute(Driver& driver, const std::string& line) {
    // One bad line must not end the session, so the error becomes the answer and the next line can
    // be read.
    try {
        return Perform(driver, Trimmed(line));
    } catch (const std::exception& error) {
        return Json::Object{{"error", error.what()}};
    }
}

}  // namespace marrowfen
