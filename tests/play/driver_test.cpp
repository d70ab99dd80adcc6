// marrowfen-drive as a script sees it.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "drive/commands.h"
#include "engine/base/text_util.h"
#include "engine/render/camera.h"
#include "engine/storage/database.h"
#include "support/play_test.h"
#include "support/process.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;
using DriverPlayTest = PlayTest;

// Runs the program once on a script and returns its answers, one for each line of output. The
// profile is a folder that does not exist yet, inside a temporary one, so each call starts from
// nothing and the program has to make the folders itself.
std::vector<std::string> Answers(std::vector<std::string> flags, std::string_view script) {
    const TempDir folder;
    flags.insert(flags.begin(), {ProgramPath("marrowfen-drive"), "--now", "1772452800", "--profile",
                                 folder.Path() + "/made/when/missing"});
    Process drive(flags, script);
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
    std::vector<std::string> lines = Split(drive.Output(), '\n');
    // The output ends with a line break, which leaves an empty piece after the last answer.
    lines.pop_back();
    return lines;
}

TEST_F(DriverPlayTest, EachLineGetsOneAnswerUntilTheQuit) {
    // The space in the name shows that a path runs to the end of its line.
    const std::string png = profile.Path() + "/a shot.png";
    const std::vector<std::string> answers =
        Answers({"--stage", "new", "--map", "2", "--size", "200x300"},
                fmt::format("state\nrun 6\nui\ntargets\nshot {}\n\xff\nquit\nstate\n", png));
    // Eight lines go in and six answers come out: quit gives none, and the line after it is not
    // answered. The line that is not valid UTF-8 gets an error and does not end the run.
    ASSERT_EQ(answers.size(), 6U);
    EXPECT_THAT(answers[0], testing::StartsWith(R"({"loaded":false,"map":2,)"));
    EXPECT_THAT(answers[1], testing::StartsWith(R"({"loaded":true,"map":2,)"));
    EXPECT_FALSE(Json::Parse(answers[2])["nodes"].AsArray().empty());
    EXPECT_FALSE(Json::Parse(answers[3])["targets"].AsArray().empty());
    EXPECT_GT(Json::Parse(answers[4])["triangles"].AsInt(), 1000);
    EXPECT_THAT(ReadFile(png), testing::StartsWith("\x89PNG"));
    EXPECT_TRUE(Json::Parse(answers[5]).Find("error"));
}

TEST_F(DriverPlayTest, TheSameSeedAndInputGiveTheSameSaveWhetherWatchedOrNot) {
    // The script ends with save, so the last answer is the whole save as text. The looking
    // commands go in before the drag, where a change they made to the game would carry on into the
    // next 60 seconds.
    const auto saveAfter = [](const char* seed, const std::string& looking) {
        const std::string script =
            fmt::format("run 20\n{}drag 99 500 300 600\nrun 60\nsave\n", looking);
        return Answers({"--stage", "built", "--seed", seed}, script).back();
    };
    const std::string save = saveAfter("7", "");
    EXPECT_EQ(saveAfter("7", fmt::format("ui\ntargets\nshot {}/a.png\n", profile.Path())), save);
    // Another seed has to give another save, or the match above would prove nothing.
    EXPECT_NE(saveAfter("8", ""), save);
}

TEST_F(DriverPlayTest, ABadCommandChangesNothing) {
    Start(Staging::SaveWithoutTutorial());
    const double now = driver->Now();
    // Covers missing, surplus, negative, endless and unreadable arguments as well as unknown
    // names. The clock is then compared exactly, so a command may not run even one frame before it
    // is refused.
    for (const char* line :
         {"", "dance", "run", "run -1", "run nan", "run 1e99", "run 1 2", "tap 1", "tap x y",
          "zoom 0", "away inf", "shot", "shot /no/such/a.png", "pause 3", "quit now",
          "press nothing", "popup ../Nothing"}) {
        EXPECT_TRUE(Execute(*driver, line).Find("error")) << line;
    }
    EXPECT_EQ(driver->Now(), now);
    EXPECT_FALSE(Runtime::Current().IsPaused() || Runtime::Current().IsQuitRequested());
}

TEST_F(DriverPlayTest, AShotNeverTouchesTheProfile) {
    Start(Staging::SaveWithoutTutorial());
    // The links are resolved first, so that the paths built from it below are real ones and differ
    // just in the way each is spelled.
    const fs::path folder = fs::canonical(profile.Path());
    const fs::path store = folder / Database::kFileName;
    // Each file by its name, size and time: opening the store here would lose the game's lock.
    const auto look = [&folder] {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            names.push_back(fmt::format("{} {} {}", entry.path().filename().string(),
                                        entry.is_regular_file() ? entry.file_size() : 0,
                                        entry.last_write_time().time_since_epoch().count()));
        }
        std::ranges::sort(names);
        return names;
    };
    const std::vector<std::string> before = look();

    const TempDir outside;
    const fs::path beside(outside.Path());
    // One link leads to the profile's folder and one straight to the store, so a path that looks
    // as if it lay outside can still end inside.
    fs::create_directory_symlink(folder, beside / "link");
    fs::create_symlink(store, beside / "link.png");
    // The same folder is reached directly, through its parent, by a relative path and through
    // links. All have to be refused with the same words, whether or not the file exists.
    for (const std::string& spelling :
         {store.string(), (folder / "new.png").string(), folder.string(),
          (folder / ".." / folder.filename() / "a.png").string(), fs::relative(store).string(),
          (beside / "link" / "a.png").string(), (beside / "link.png").string()}) {
        EXPECT_EQ(Execute(*driver, "shot " + spelling).Dump(),
                  R"({"error":"the picture cannot go inside the profile"})")
            << spelling;
    }

    // A picture takes the place of the file at its path, and writes nothing into what was there.
    fs::create_hard_link(store, beside / "hard.png");
    // A hard link is no different from the store itself, and its path does lie outside the
    // profile, so the shot is allowed. Had the picture been written into the open file, the
    // store's size and time would change; putting a new file in its place just parts the two
    // names.
    EXPECT_FALSE(
        Execute(*driver, fmt::format("shot {}", (beside / "hard.png").string())).Find("error"));
    EXPECT_THAT(ReadFile(beside / "hard.png"), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(look(), before);
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(beside)) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(left, testing::UnorderedElementsAre("link", "link.png", "hard.png"))
        << "no temporary file is left";
}

TEST_F(DriverPlayTest, AShotGoesOnlyToANewPathOrOverAFile) {
    Start(Staging::SaveWithoutTutorial());
    const TempDir outside;
    const fs::path beside(outside.Path());
    // Opening a pipe for writing waits until someone reads from it, and nobody does here. A shot
    // that tried would hang the test, so the kind of target has to be found out first.
    ASSERT_EQ(mkfifo((beside / "fifo").c_str(), S_IRUSR | S_IWUSR), 0);
    fs::create_directory(beside / "folder");
    fs::create_symlink(beside / "fifo", beside / "fifo link");
    std::ofstream(beside / "old.png") << "old";
    fs::create_symlink(beside / "old.png", beside / "file link");

    const struct {
        const char* name;
        bool drawn;
    } targets[] = {{"fifo", false},   {"folder", false}, {"fifo link", false},
                   {"new.png", true}, {"old.png", true}, {"file link", true}};
    // A link is judged by what it points to: the one to the pipe is refused and the one to the old
    // picture is drawn.
    for (const auto& [name, drawn] : targets) {
        const fs::path target = beside / name;
        const Json answer = Execute(*driver, "shot " + target.string());
        if (drawn) {
            EXPECT_FALSE(answer.Find("error")) << name;
            EXPECT_THAT(ReadFile(target), testing::StartsWith("\x89PNG")) << name;
        } else {
            EXPECT_EQ(answer.Dump(),
                      R"({"error":"the picture can only go to a new path or over a file"})")
                << name;
        }
    }
    // Looks at the entry without following links, and so tells that the pipe is still a pipe and
    // was not replaced by a picture.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(beside / "fifo")));
    EXPECT_TRUE(fs::is_empty(beside / "folder"));
    // A picture sent through a link must leave the link standing instead of taking its place.
    EXPECT_TRUE(fs::is_symlink(beside / "fifo link") && fs::is_symlink(beside / "file link"));
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(beside)) {
        left.push_back(entry.path().filename().string());
    }
    // Just new.png has been added, so neither the refused shots nor the drawn ones leave a
    // temporary file behind.
    EXPECT_THAT(left, testing::UnorderedElementsAre("fifo", "folder", "fifo link", "new.png",
                                                    "old.png", "file link"));
}

TEST_F(DriverPlayTest, GesturesMoveTheViewAndAPauseHoldsTheClock) {
    Start(Staging::SaveWithoutTutorial());
    const Camera& camera = *Camera::Main();
    const float size = camera.OrthographicSize();
    Execute(*driver, "zoom 1.5");
    // Zooming in makes the visible size smaller: at a factor of 1.5 a size of 6 would become 4.
    EXPECT_NEAR(camera.OrthographicSize(), size / 1.5F, 0.1F);

    // The drag starts at 270, 480, the middle of a window of 540 by 960, so this is the spot of
    // ground under the finger. It has to end up within 12 pixels of where the finger stops. The
    // flip is needed because the camera and the driver count y from opposite edges.
    const Vec3 held = camera.GroundPoint(Vec2(0.5F));
    Execute(*driver, "drag 270 480 330 600");
    EXPECT_LT(glm::distance(FlippedY(Vec2(camera.WorldToScreen(held))), Vec2(330, 600)), 12);
    // A drag must not count as a tap on whatever it started on.
    EXPECT_TRUE(Observe::PopupNames().empty() && !Observe::IsDrawerOpen());

    const Json paused = Execute(*driver, "pause");
    // The answer has to be the same state as at the pause, clock included, although ten seconds
    // were asked for.
    EXPECT_EQ(Execute(*driver, "run 10"), paused);
    Execute(*driver, "resume");
    EXPECT_NE(Execute(*driver, "run 1")["minute"], paused["minute"]);
}

}  // namespace
}  // namespace marrowfen
