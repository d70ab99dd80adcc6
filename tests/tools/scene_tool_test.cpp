// Runs marrowfen-scene as a designer would.
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "engine/content/resources.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

// The numbers are picked for the rounding test: 1.004 becomes 1, 10.4 becomes 10, and the single
// scale 1.237 becomes three times 1.24. 0.125 is exact in binary, so it pins which way a tie goes:
// to 0.12.
constexpr const char* kRoad = R"({"children": [{"name": "Road", "position": [1.004, 0, 0.125],
    "children": [{"name": "A", "rotation": [10.4, 3, 0], "scale": 1.237},
                 {"name": "B", "position": [10, 0, 0.003], "template": "Prefabs/Car"}]}]})";

// The profile folder is both the tool's working directory and the assets folder, so what the tool
// writes can be read back by its bare name.
class SceneToolTest : public RuntimeTest {
protected:
    SceneToolTest() {
        std::ofstream(profile.Path() + "/road.json") << kRoad;
        // So that the tool's files can be read as resources.
        options.assetsDir = profile.Path();
        // The base class is already built by now, so the runtime is restarted after the folder has
        // been changed.
        Restart();
    }

    // Goes through the shell, which expands $assets inside the arguments too, so they bring their
    // own quotes. Error output replaces the file "errors" on each run. Only exit status 0 counts
    // as success, and a failing cd is a failure as well.
    bool Tool(std::string_view arguments) const {
        const std::string command =
            fmt::format("cd '{}' && assets='{}' && \"$assets/../bin/marrowfen-scene\" {} 2>errors",
                        profile.Path(), AssetsBesideProgram(), arguments);
        return std::system(command.c_str()) == 0;
    }

    // Returns the first child of the scene's root, which is the Road node in files made from
    // kRoad.
    static Json Road(std::string_view file) { return Resources::Read(file)["children"][0]; }
};

TEST_F(SceneToolTest, TheScenesGiveTheBuildingsOfTheShippedInitialSave) {
    ASSERT_TRUE(Tool(R"(init-save --from "$assets/Config/initSaveConfig.json" )"
                     R"(--scene "$assets/Scenes/1.json" --scene "$assets/Scenes/2.json")"));
    const Json maps = Resources::Read("newInitConfig")["maps"];
    ASSERT_EQ(maps.AsArray().size(), 4U);
    for (size_t campus = 0; campus < 2; ++campus) {
        EXPECT_EQ(maps[campus]["id"], campus + 1);
        EXPECT_GT(maps[campus]["buildings"].AsArray().size(), 8U);
        // The third and fourth maps repeat the buildings of the first and second.
        EXPECT_EQ(maps[campus + 2]["buildings"], maps[campus]["buildings"]);
    }
}

// Each step reads the output of the one before, so the last file shows all three. The first
// command names no node and covers the whole scene, B included, while the others are limited to
// the path given. Fields that a node lacks, such as B's scale, must not appear.
TEST_F(SceneToolTest, ResetsRoundWhatTheyAreGivenAndKeepTheRest) {
    ASSERT_TRUE(Tool("reset-position --scene road.json -o a.json"));
    ASSERT_TRUE(Tool("reset-scale --scene a.json -o b.json Road"));
    ASSERT_TRUE(Tool("reset-rotate --scene b.json -o c.json Road/A"));
    EXPECT_EQ(Road("c"), Json::Parse(R"({"name": "Road", "position": [1, 0, 0.12], "children": [
        {"name": "A", "rotation": [10, 90, 0], "scale": [1.24, 1.24, 1.24]},
        {"name": "B", "position": [10, 0, 0], "template": "Prefabs/Car"}]})"));
}

TEST_F(SceneToolTest, WayPointsFillAGapOnceAndClearAgain) {
    ASSERT_TRUE(Tool("way-points --scene road.json --max-space 3 -o a.json Road/B Road/A"));
    // Run again on its own output, the tool must find the points already there and add none.
    ASSERT_TRUE(Tool("way-points --scene a.json --max-space 3 -o b.json Road/B Road/A"));
    const Json points = Road("b")["children"][1]["children"];
    // A and B are 10 apart. Two points would leave gaps of about 3.33, above the limit of 3, so it
    // takes three, 2.5 apart. They are children of B, which puts the third at 3 * -2.5 = -7.5.
    ASSERT_EQ(points.AsArray().size(), 3U);
    EXPECT_EQ(points[2]["name"], "Point_3>A");
    EXPECT_EQ(points[2]["position"][0], -7.5);

    ASSERT_TRUE(Tool("clear-way-points --scene b.json -o c.json Road/B Road/A"));
    EXPECT_EQ(Road("c"), Road("road"));
}

// Runs each faulty command, expects a failing exit, and looks for the telling part in the first
// line of the errors.
TEST_F(SceneToolTest, BadInputIsRefusedAndNeverHarmed) {
    std::ofstream(profile.Path() + "/junk.json") << "{\"children\": [";
    std::ofstream(profile.Path() + "/gone.json") << R"({"children": [{"name": "Environment",
        "children": [{"name": "canteen_0", "components": [{"type": "Building", "id": 3}],
        "children": [{"name": "hall", "components": [{"type": "Room", "id": 6,
                                                      "items": ["Stove"]}]}]}]}]})";
    // Each error says what is wrong, in a line.
    for (const auto& [arguments, error] :
         std::initializer_list<std::pair<const char*, const char*>>{
             {"reset-position --scene road.json -o ./road.json", "road.json is an input"},
             {"reset-position --scene junk.json -o out.json", "junk.json"},
             {"reset-position --scene absent.json -o out.json", "absent.json"},
             {"reset-position --scene road.json -o no/such/folder.json", "cannot write"},
             {"reset-scale --scene road.json -o out.json Nowhere", "no node \"Nowhere\""},
             {"way-points --scene road.json --max-space 0 -o out.json Road/A Road/B", "above 0"},
             {"way-points --scene road.json --max-space 1e-9 -o out.json Road/A Road/B",
              "more than"},
             {"init-save --scene road.json -o out.json", "no \"Environment\""},
             {"init-save --scene gone.json -o out.json", "物品为空：Canteen->0->CanteenRoom->0"},
             {"init-save --from road.json -o out.json", "not an initial save"},
         }) {
        EXPECT_FALSE(Tool(arguments)) << arguments;
        std::ifstream errors(profile.Path() + "/errors");
        std::string firstLine;
        std::getline(errors, firstLine);
        EXPECT_THAT(firstLine, testing::HasSubstr(error)) << arguments;
        // Counts bytes, so a Chinese character takes three of the 120.
        EXPECT_LT(firstLine.size(), 120U) << arguments;
    }
    // The input is as it was, and none of the refused runs left its output behind.
    EXPECT_EQ(Resources::Read("road"), Json::Parse(kRoad));
    EXPECT_FALSE(Resources::Exists("out"));
}

}  // namespace
}  // namespace marrowfen
