// Walks each shipped campus's real mesh, with every item bought.
#include <algorithm>
#include <array>

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/input/box_collider.h"
#include "engine/nav/walk_mesh.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

// Both checks that use this flatten the gap first and compare strictly, so a gap of exactly this
// much already fails.
constexpr float kNear = 0.4F;
// Under a game hour's walking.
constexpr float kLongestWalk = 285;
constexpr std::array<std::string_view, 8> kPlacesToStand = {
    "Walk", "Point", "Spot", "Show", "huhanPoint", "SuGuan", "Graduation", "Corner"};

// Leaves only the ground, what stands in the way and the rooms' boxes, so that no game is needed.
void KeepWalkShapes(Json& node) {
    // A swapped node stays in the tree with its own children but takes nothing from its template,
    // since the constructor provides "Nothing" as an empty object.
    if (Json* base = node.Find("template");
        base && base->AsString().find("Decor") == std::string::npos) {
        *base = "Nothing";
    }
    if (Json* components = node.Find("components")) {
        std::erase_if(components->AsArray(), [](const Json& component) {
            const std::string& type = component["type"].AsString();
            return !type.starts_with("Walk") && type != "BoxCollider";
        });
    }
    if (Json* children = node.Find("children")) {
        std::ranges::for_each(children->AsArray(), KeepWalkShapes);
    }
}

// Depth first, with the starting node included. The search goes on below a match, so a matching
// node inside another is found too.
void Collect(Node& node, std::string_view prefix, std::vector<Node*>& found) {
    if (node.Name().starts_with(prefix)) {
        found.push_back(&node);
    }
    for (Node* child : node.Children()) {
        Collect(*child, prefix, found);
    }
}

class CampusLayoutTest : public RuntimeTest, public testing::WithParamInterface<int> {
protected:
    CampusLayoutTest() {
        // Has to be provided before the scene is instantiated, because the trimmed nodes name it
        // as their template.
        Resources::Provide("Nothing", Json::Object{});
        Json scene = Resources::Read(fmt::format("Scenes/{}", GetParam()));
        KeepWalkShapes(scene);
        _campus = &Template(std::move(scene), "campus").Instantiate();
    }

    std::vector<Node*> Named(std::string_view prefix) const {
        std::vector<Node*> found;
        Collect(*_campus, prefix, found);
        return found;
    }

    Vec3 Gate() const { return _campus->At("PathManager/Gate").Position(); }

    static Path Way(Vec3 from, Vec3 to) { return Shared<WalkMesh>().FindPath(from, to); }

    // Looks at where the path ends and not at whether there is one, so a path that stops short of
    // the place counts as a failure.
    bool IsReachable(Vec3 place) const {
        return glm::length(Flattened(Way(Gate(), place).End() - place)) < kNear;
    }

private:
    Node* _campus = nullptr;
};

TEST_P(CampusLayoutTest, EveryPlaceToStandIsReachedFromTheGate) {
    for (const std::string_view prefix : kPlacesToStand) {
        for (const Node* place : Named(prefix)) {
            // These names share a prefix with the places but are left out: "Walking" would be
            // caught by "Walk", "Points" by "Point" and "GraduationLawn" by "Graduation".
            if (place->Name() != "Walking" && place->Name() != "Points" &&
                place->Name() != "GraduationLawn") {
                EXPECT_TRUE(IsReachable(place->Position())) << place->Path();
            }
        }
    }
    // The focus itself need not lie on the mesh, so its nearest walkable point is tested instead.
    for (const Node* focus : Named("inRoomGround")) {
        EXPECT_TRUE(IsReachable(Shared<WalkMesh>().Nearest(focus->Position()))) << focus->Path();
    }
}

TEST_P(CampusLayoutTest, NobodyGetsUpIntoAPocketOrThroughAWall) {
    const std::vector<Node*> seats = Named("Act");
    ASSERT_FALSE(seats.empty());
    for (const Node* seat : seats) {
        const Vec3 landing = Shared<WalkMesh>().Nearest(seat->Position());
        const Node& room = *seat->Parent()->Parent();
        EXPECT_TRUE(IsReachable(landing)) << seat->Path();
        // Half the size, to compare with a distance from the middle: a box 6 wide lets the landing
        // lie less than 3 to either side, in the room's own axes. Height is not compared.
        const Vec3 within = room.At("交互区域").Get<BoxCollider>().size / 2.0F;
        const Vec3 offset = glm::abs(room.ToLocal(landing));
        EXPECT_TRUE(offset.x < within.x && offset.z < within.z) << seat->Path();
    }
}

TEST_P(CampusLayoutTest, NoRoomIsFarFromAnyBed) {
    float longest = 0;
    for (const Node* bedroom : Named("bedroom_")) {
        for (const Node* doors : Named("Doorsteps")) {
            // The building is two levels above its Doorsteps. Dormitories and offices are skipped,
            // so the limit does not bind them.
            const Node& building = *doors->Parent()->Parent();
            if (building.Name().starts_with("dormitory") ||
                building.Name().find("office") != std::string::npos) {
                continue;
            }
            const float length =
                Way(bedroom->At("Doorsteps/Point1").Position(), doors->Child(0).Position())
                    .Length();
            EXPECT_LT(length, kLongestWalk) << bedroom->Path() << " to " << doors->Path();
            longest = std::max(longest, length);
        }
    }
    // With no bedroom or no doors found, the loops would check nothing and pass. This catches
    // that.
    EXPECT_GT(longest, 0);
    RecordProperty("longest", static_cast<int>(longest));
}

// The values are scene numbers, read as Scenes/1 and Scenes/2.
INSTANTIATE_TEST_SUITE_P(BothCampuses, CampusLayoutTest, testing::Values(1, 2));

}  // namespace
}  // namespace marrowfen
