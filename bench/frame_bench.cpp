// What a frame costs for nodes that have nothing to do, against nodes that each take a step.
#include <benchmark/benchmark.h>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

constexpr int kNodes = 10'000;

class Still : public Component {};

class Stepping : public Component {
    void OnFrame() override { benchmark::DoNotOptimize(++_frames); }

    int _frames = 0;
};

template <class Kind>
void FrameOfTenThousandNodes(benchmark::State& state) {
    Runtime runtime({});
    Node& root = Node::Create("root");
    for (int i = 0; i < kNodes; ++i) {
        Node::Create("node", &root).Add<Kind>();
    }
    runtime.Frame(1.0F / 60);
    for ([[maybe_unused]] auto round : state) {
        runtime.Frame(1.0F / 60);
    }
}

BENCHMARK_TEMPLATE(FrameOfTenThousandNodes, Still);
BENCHMARK_TEMPLATE(FrameOfTenThousandNodes, Stepping);

}  // namespace
}  // namespace marrowfen
