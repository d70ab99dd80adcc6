// What one walking agent costs in a small crowd and in a large one, on the same ground.
#include <benchmark/benchmark.h>

#include "engine/nav/avoidance.h"
#include "engine/nav/walk_agent.h"
#include "engine/nav/walk_shapes.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

constexpr float kHalfSize = 150;

Vec3 Anywhere() {
    const float x = Rng().Range(-kHalfSize, kHalfSize);
    return {x, 0, Rng().Range(-kHalfSize, kHalfSize)};
}

// Chooses a new goal on every arrival, so the crowd keeps walking and searching for paths for as
// long as the benchmark lasts. The first frame is treated as an arrival to set it going.
class Wanderer : public WalkAgent {
    void OnFirstFrame() override { OnTargetReached(); }
    void OnTargetReached() override {
        destination = Anywhere();
        SearchPath();
    }
};

void FrameOfWalkingAgents(benchmark::State& state) {
    Runtime runtime({});
    Node& ground = Node::Create("ground");
    ground.Add<WalkGround>().boxes = {{{0, 0}, Vec2(kHalfSize * 2)}};
    auto& blocks = ground.Add<WalkCut>();
    for (int i = 0; i < 60; ++i) {
        blocks.boxes.push_back({GroundOf(Anywhere()), {16, 10}});
    }
    for (int i = 0; i < state.range(0); ++i) {
        Node& node = Node::Create("walker");
        node.SetPosition(Anywhere());
        node.Add<Wanderer>();
        node.Add<Avoidance>();
    }
    // One frame goes by untimed, so that the walkers' OnFirstFrame and their first searches stay
    // out of the result.
    runtime.Frame(1.0F / 60);
    for ([[maybe_unused]] auto round : state) {
        runtime.Frame(1.0F / 60);
    }
    // Gives the seconds that one agent costs in one frame. With 120 agents and 100 frames in 0.06
    // seconds the rate is 200,000 agents a second, which inverted is 5 microseconds.
    state.counters["perAgent"] = {
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

// The ground stays the same size, so the larger crowd is also a denser one.
BENCHMARK(FrameOfWalkingAgents)->Arg(120)->Arg(1000);

}  // namespace
}  // namespace marrowfen
