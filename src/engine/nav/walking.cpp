/*
 * Drives the walking phase: at intervals it gathers the avoiding bodies into a hashed grid and
 * lets each moving one react to those near it, and in every frame with time to pass it steps the
 * agents. Avoidance goes first. The grid is a snapshot that lasts until the next filling.
 */
#include "engine/nav/walking.h"

#include <array>
#include <bit>

#include "engine/nav/outline.h"
#include "engine/nav/walk_mesh.h"
#include "engine/scene/frame_time.h"

namespace marrowfen {
namespace {

constexpr float kAvoidanceInterval = 0.09F;
// Two cells each way cover all that an agent notices.
constexpr float kCellSize = 7;
// In a crush an agent heeds only so many, which bounds its cost.
constexpr size_t kMaxNeighbours = 8;

}  // namespace

void Walking::Step() {
    const float seconds = Time::Delta();
    if (seconds <= 0) {
        return;
    }
    _sinceAvoidance += seconds;
    if (_sinceAvoidance >= kAvoidanceInterval) {
        _sinceAvoidance = 0;
        FillGrid();
        for (const Avoidance::Body& body : _bodies) {
            if (body.isMoving) {
                Avoid(body);
            }
        }
    }
    // Asked once for all agents; this also brings the mesh up to date before they move.
    const int meshVersion = Shared<WalkMesh>().Version();
    _agents.ForEachActive([=](WalkAgent& agent) { agent.Step(seconds, meshVersion); });
}

size_t Walking::BucketOf(glm::ivec2 cell) const {
    const auto x = static_cast<uint32_t>(cell.x);
    const auto z = static_cast<uint32_t>(cell.y);
    // The mask stands in for a remainder, which needs a power of two buckets. Unsigned arithmetic
    // lets negative cells wrap.
    return ((x * 73856093U) ^ (z * 19349663U)) & (_firstInBucket.size() - 1);
}

void Walking::FillGrid() {
    _bodies.clear();
    _avoiders.ForEachActive([this](Avoidance& each) { _bodies.push_back(each.GetBody()); });
    // Ten bodies give 41, rounded up to 64 buckets. The 1 added keeps the table from being empty.
    _firstInBucket.assign(std::bit_ceil(_bodies.size() * 4 + 1), -1);
    _nextInBucket.resize(_bodies.size());
    for (size_t i = 0; i < _bodies.size(); ++i) {
        const glm::ivec2 cell(glm::floor(GroundOf(_bodies[i].place) / kCellSize));
        // Puts the body at the head of its bucket's chain, with the former head as its next.
        _nextInBucket[i] = std::exchange(_firstInBucket[BucketOf(cell)], static_cast<int>(i));
    }
}

void Walking::Avoid(const Avoidance::Body& body) {
    const Vec2 focus = GroundOf(body.place + body.heading * (Avoidance::kReach - kCellSize / 2));
    // Picks the two by two block that reaches at least half a cell beyond the focus on each side.
    // With the focus at x = 10 it takes cells 0 and 1, from 0 to 14.
    const glm::ivec2 corner(glm::floor(focus / kCellSize - 0.5F));
    std::array<const Avoidance::Body*, kMaxNeighbours> neighbours{};
    size_t count = 0;
    for (const glm::ivec2 step : {glm::ivec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        int index = _firstInBucket[BucketOf(corner + step)];
        for (; index >= 0 && count < kMaxNeighbours; index = _nextInBucket[index]) {
            // Compares addresses, so `body` must be an element of _bodies.
            if (&_bodies[index] != &body) {
                neighbours[count++] = &_bodies[index];
            }
        }
    }
    body.owner->StepAside(body, {neighbours.data(), count});
}

}  // namespace marrowfen
