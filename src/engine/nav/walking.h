// The system that moves the agents in every frame and, a few times a second, lets those with
// Avoidance look about them. One per runtime.
#pragma once

#include <vector>

#include "engine/nav/avoidance.h"
#include "engine/nav/walk_agent.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

class Walking final : public System {
public:
    Walking() : System(Phase::Walking) {}

    void Add(WalkAgent& agent) { _agents.Add(agent); }
    void Add(Avoidance& avoidance) { _avoiders.Add(avoidance); }

private:
    void Step() override;
    void FillGrid();
    void Avoid(const Avoidance::Body& body);
    size_t BucketOf(glm::ivec2 cell) const;

    ComponentList<WalkAgent> _agents;
    ComponentList<Avoidance> _avoiders;
    float _sinceAvoidance = 0;

    // A hashed grid of the bodies: each bucket's first body, and each body's next; -1 ends.
    std::vector<Avoidance::Body> _bodies;
    std::vector<int> _firstInBucket;
    std::vector<int> _nextInBucket;
};

}  // namespace marrowfen
