/*
 * Tests walking from path search up to moving crowds. The fixture lays one square of ground, and
 * tests cut boxes out of it, then either ask the shared mesh for paths or let agents walk frame by
 * frame. Paths and positions are checked against the same boxes that were cut, using helpers that
 * work on plain geometry and not on the mesh. Road graphs are searched separately, by name.
 */
#include "engine/nav/avoidance.h"
#include "engine/nav/outline.h"
#include "engine/nav/point_graph.h"
#include "engine/nav/walk_agent.h"
#include "engine/nav/walk_mesh.h"
#include "engine/nav/walk_shapes.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

class WalkingTest : public RuntimeTest {
protected:
    // The ground is centred on the origin, so it reaches from -50 to 50 in x and z.
    WalkingTest() { Node::Create("ground").Add<WalkGround>().boxes = {{{0, 0}, {100, 100}}}; }

    static WalkMesh& Mesh() { return Shared<WalkMesh>(); }

    static Node& Cut(GroundBox box) {
        Node& node = Node::Create("cut");
        node.Add<WalkCut>().boxes = {box};
        return node;
    }

    // Position and destination are set before the search, which needs both ends of the way.
    static WalkAgent& Walker(Vec3 from, Vec3 to) {
        Node& node = Node::Create("walker");
        node.SetPosition(from);
        auto& agent = node.Add<WalkAgent>();
        node.Add<Avoidance>();
        agent.destination = to;
        agent.SearchPath();
        return agent;
    }

    // Moves the place into the box's own frame by undoing its turn, then compares with half the
    // size; size.y runs along z and height is ignored. The comparison is strict, so a point
    // exactly on an edge is outside.
    static bool IsInside(const GroundBox& box, Vec3 place) {
        const Vec3 local = FromEuler({0, -box.rotation, 0}) * (place - OnGround(box.center));
        return std::abs(local.x) < box.size.x / 2 && std::abs(local.z) < box.size.y / 2;
    }

    // Samples each leg and reports a hit if a sample lies inside the box. A path with fewer than
    // two points has no legs and crosses nothing, so callers also check its length or end.
    static bool Crosses(const Path& path, const GroundBox& box) {
        for (size_t i = 1; i < path.points.size(); ++i) {
            const int steps =
                1 + static_cast<int>(glm::distance(path.points[i - 1], path.points[i]) * 4);
            for (int step = 0; step <= steps; ++step) {
                const float share = static_cast<float>(step) / static_cast<float>(steps);
                if (IsInside(box, Lerp(path.points[i - 1], path.points[i], share))) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(WalkingTest, OpenGroundIsCrossedInAStraightLine) {
    EXPECT_EQ(Mesh().FindPath({-45, 0, -30}, {41, 0, 7}).points.size(), 2U);
    EXPECT_EQ(Mesh().FloodFrom({41, 0, 7}).TraceFrom({-45, 0, -30}).points.size(), 2U);
}

TEST_F(WalkingTest, CutsCountOnlyWhileActiveAndFloodsFollow) {
    const GroundBox wall{{0, 0}, {1, 40}};
    // The flood is made before the cut exists, so the later traces show that it follows changes to
    // the mesh.
    Flood flood = Mesh().FloodFrom({10, 0, 0});
    Node& cut = Cut(wall);
    // The wall ends at x = 0.5 and the mesh keeps another 0.5 clear of it, which gives 1 here and
    // closes 0.8 below.
    EXPECT_NEAR(Mesh().Nearest({0.2F, 3, 5}).x, 1, 0.01F);
    EXPECT_FALSE(Mesh().IsOpen({0.8F, 0, 5}));
    const Path round = flood.TraceFrom({-10, 0, 0});
    EXPECT_FALSE(Crosses(round, wall));
    // The way bends at x = 10 to 1, z = 0 to 20.5, about 22.4 long, then runs 2 along the wall's
    // end and 22.4 back down: 46.8.
    EXPECT_NEAR(round.Length(), 46.8F, 1);

    cut.SetActive(false);
    EXPECT_NEAR(flood.TraceFrom({-10, 0, 0}).Length(), 20, 0.01F);
}

TEST_F(WalkingTest, AnUnreachableGoalGivesTheNearestReachablePoint) {
    // The cut is longer than the ground is wide, so nothing leads round it. Its near face is at
    // 19, less the clearance of 0.5.
    Cut({{20, 0}, {2, 200}});
    EXPECT_NEAR(Mesh().FindPath({0, 0, 0}, {30, 0, 0}).End().x, 18.5F, 0.01F);
    EXPECT_NEAR(Mesh().FloodFrom({30, 0, 0}).TraceFrom({0, 0, 0}).End().x, 18.5F, 0.01F);
    // The outer edge of the ground has no such clearance.
    EXPECT_NEAR(Mesh().Nearest({-120, 0, 0}).x, -50, 0.01F);
}

TEST_F(WalkingTest, NoPathCrossesAnyOfManyScatteredCuts) {
    std::vector<GroundBox> boxes;
    for (int x = -4; x <= 4; ++x) {
        for (int z = -4; z <= 4; ++z) {
            const Vec2 jitter(Rng().Range(-0.5F, 0.5F), Rng().Range(-0.5F, 0.5F));
            const Vec2 size(Rng().Range(0.3F, 3.0F), Rng().Range(0.3F, 3.0F));
            // Alternates straight and turned boxes like a chessboard. An odd negative sum leaves
            // -1, not 0, so it counts as turned too.
            const float turn = (x + z) % 2 == 0 ? 0 : Rng().Range(0.0F, 90.0F);
            // Centres are 7 apart, and with jitter and the largest turned boxes a gap still
            // remains between neighbours, so every goal can be reached.
            boxes.push_back({Vec2(x, z) * 7.0F + jitter, size, turn});
            Cut(boxes.back());
        }
    }
    for (int i = 0; i < 25; ++i) {
        // The goal lies beyond the last column of boxes, while a start may fall inside one; the
        // path must then begin beside it.
        const Vec3 goal(40, 0, Rng().Range(-30.0F, 30.0F));
        const Vec3 start(Rng().Range(-30.0F, 30.0F), 0, Rng().Range(-30.0F, 30.0F));
        const Path path =
            i % 2 == 0 ? Mesh().FindPath(start, goal) : Mesh().FloodFrom(goal).TraceFrom(start);
        EXPECT_LT(glm::distance(path.End(), goal), 0.01F);
        EXPECT_LT(path.Length(), glm::distance(start, goal) * 1.35F + 3);
        for (const GroundBox& box : boxes) {
            ASSERT_FALSE(Crosses(path, box));
            ASSERT_FALSE(IsInside(box, Mesh().Nearest(OnGround(box.center))));
        }
    }
}

TEST_F(WalkingTest, AWalkerGoesRoundAWallBuiltInItsWayAndArrives) {
    WalkAgent& agent = Walker({-20, 0, 0}, {20, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(glm::length(agent.Velocity()), 10, 0.01F);
    EXPECT_NEAR(agent.GetNode().Forward().x, 1, 0.01F);
    const GroundBox wall{{0, 0}, {1, 20}};
    // The walker is already on its way and no new search is asked for here, so the agent has to
    // notice the cut itself.
    Cut(wall);
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        ASSERT_FALSE(IsInside(wall, agent.GetNode().Position()));
    }
    EXPECT_TRUE(agent.HasArrived());
    EXPECT_LT(glm::distance(agent.GetNode().Position(), agent.destination), 0.3F);
}

TEST_F(WalkingTest, AStraightPathLeavesTheMeshAndWaitsWhileMovementIsOff) {
    WalkAgent& agent = Walker({45, 0, 0}, {45, 0, 0});
    // Replaces the searched path with one that ends 10 beyond the edge of the ground, where no
    // search would lead.
    agent.SetPath(Path::Straight({45, 0, 0}, {60, 0, 0}));
    agent.canMove = false;
    RunSeconds(1);
    EXPECT_EQ(agent.GetNode().Position().x, 45);
    agent.canMove = true;
    // At a speed of 10 the remaining 15 take 1.5 seconds.
    RunSeconds(2);
    EXPECT_NEAR(agent.GetNode().Position().x, 60, 0.3F);
}

TEST_F(WalkingTest, OncomingWalkersPassByLayerAndPriority) {
    struct Passing {
        float gap = 100;
        float firstAside = 0;
        float secondAside = 0;
    };
    // Sends two walkers at each other along x and records their smallest distance and how far each
    // strays in z. The second keeps its default priority.
    const auto pass = [this](uint32_t mask, float firstPriority) {
        Node& first = Walker({-15, 0, 0}, {15, 0, 0}).GetNode();
        Node& second = Walker({15, 0, 0}, {-15, 0, 0}).GetNode();
        first.Get<Avoidance>().collidesWith = second.Get<Avoidance>().collidesWith = mask;
        first.Get<Avoidance>().priority = firstPriority;
        Passing passing;
        for (int frame = 0; frame < 200; ++frame) {
            RunFrames(1);
            passing.gap = std::min(passing.gap, glm::distance(first.Position(), second.Position()));
            passing.firstAside = std::max(passing.firstAside, std::abs(first.Position().z));
            passing.secondAside = std::max(passing.secondAside, std::abs(second.Position().z));
        }
        // The pair must be gone at once, or it would stand in the way of the next pass.
        first.DestroyNow();
        second.DestroyNow();
        return passing;
    };
    EXPECT_GT(pass(1, 0.5F).gap, 0.9F);
    // With this mask they do not see each other and walk straight through.
    EXPECT_LT(pass(2, 0.5F).gap, 0.4F);
    const Passing uneven = pass(1, 1);
    EXPECT_LT(uneven.firstAside, uneven.secondAside);
}

TEST_F(WalkingTest, WalkersWhoSetOutFromOneSpotDrawApart) {
    std::vector<Node*> group(6);
    for (Node*& walker : group) {
        // All six share one exact position and one goal, so their positions alone give no
        // direction in which to part.
        walker = &Walker({-45, 0, 0}, {45, 0, 0}).GetNode();
    }
    RunSeconds(5);
    for (size_t a = 0; a < group.size(); ++a) {
        for (size_t b = 0; b < a; ++b) {
            EXPECT_GT(glm::distance(group[a]->Position(), group[b]->Position()), 1);
        }
    }
}

TEST_F(WalkingTest, TwoCrowdsPassOneDoorWithoutJammingOrTouchingItsWalls) {
    // The walls leave a door from z = -1.5 to 1.5 and reach past the edge of the ground, so there
    // is no other way across.
    const GroundBox walls[] = {{{0, 26.5F}, {1, 50}}, {{0, -26.5F}, {1, 50}}};
    Cut(walls[0]);
    Cut(walls[1]);
    std::vector<WalkAgent*> crowd;
    for (int i = 0; i < 60; ++i) {
        const Vec3 from(i % 2 == 0 ? -8 : 8, 0, Rng().Range(-12.0F, 12.0F));
        // Each walker's goal mirrors its start across the wall, so both crowds of 30 meet in the
        // door.
        crowd.push_back(&Walker(from, {-from.x, 0, from.z}));
    }
    for (int frame = 0; frame < 270; ++frame) {
        RunFrames(1);
        for (const WalkAgent* agent : crowd) {
            const Vec3 place = agent->GetNode().Position();
            ASSERT_FALSE(IsInside(walls[0], place) || IsInside(walls[1], place));
        }
    }
    for (const WalkAgent* agent : crowd) {
        EXPECT_LT(glm::distance(agent->GetNode().Position(), agent->destination), 0.5F);
    }
}

TEST_F(WalkingTest, RoadsAreSearchedByNameForTheShortestWay) {
    Build(R"({"components": [{"type": "PointGraph", "name": "Roads", "roads": [
        [[0, 0], [0, 50], [20, 0]], [[20, 0], [10, -5], [0, 0]], [[90, 0], [99, 0]]]}]})");
    const PointGraph& roads = PointGraph::Named("Roads");
    // The second road is listed from 20 to 0 but walked the other way. It measures about 22.4,
    // against 103.9 by way of (0, 50). The path holds road points only: the ends snap to the
    // nearest ones.
    const std::vector<Vec3> shortest{{0, 0, 0}, {10, 0, -5}, {20, 0, 0}};
    EXPECT_EQ(roads.FindPath({-1, 0, 1}, {22, 0, 0}).points, shortest);
    // The third road shares no point with the others, so no way leads there.
    EXPECT_THROW(roads.FindPath({0, 0, 0}, {99, 0, 0}), Failure);
    EXPECT_THROW(PointGraph::Named("Rails"), Failure);
}

}  // namespace
}  // namespace marrowfen
