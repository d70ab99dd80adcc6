/*
 * Switches an agent between walking and hurrying by comparing its remaining way with what can
 * still be walked in this hour. Speed, acceleration and avoidance priority are set together, so a
 * hurrying agent differs from a walking one in all three.
 */
#include "roles/pace.h"

#include "data/card_factors.h"
#include "roles/custom_ai.h"
#include "world/clock/time_manager.h"

namespace marrowfen {
namespace {

constexpr float kMinHurrySpeed = 16;
constexpr float kMaxHurrySpeed = 25;
// Speeds above the first count as hurrying, and those below the second as walking.
constexpr float kHurryingAbove = 15;
constexpr float kWalkingBelow = 11;
constexpr float kWalkAcceleration = 5;
constexpr float kHurryAcceleration = 10;
constexpr float kWalkPriority = 0.5F;
constexpr float kHurryPriorityGain = 0.3F;

// The longest way that can be walked before the hour is out.
float WalkableDistance() {
    constexpr float kAtFullHour = 246;
    constexpr float kLossPerMinute = 250.0F / 60;
    const auto minute = static_cast<float>(TimeManager::GetInstance().GetCurrentMinute());
    // Minute 0 gives 246, minute 30 gives 121 and minute 59 about 0.17, so it stays positive to
    // the end of the hour.
    return kAtFullHour - kLossPerMinute * minute;
}

}  // namespace

float Pace::StudentSpeed() {
    return CardSystem::GetStudentSpeedFactor() * kWalkSpeed;
}

void Pace::Walk(CustomAI& agent, float speed) {
    agent.maxSpeed = speed;
    agent.maxAcceleration = speed * kWalkAcceleration;
    agent.SetAvoidancePriority(kWalkPriority);
}

void Pace::Hurry(CustomAI& agent, float speed) {
    agent.maxSpeed = speed;
    agent.maxAcceleration = speed * kHurryAcceleration;
    // A speed of 16 gives 0.692 and the top speed of 25 gives 0.8, against 0.5 for walking.
    agent.SetAvoidancePriority(speed / kMaxHurrySpeed * kHurryPriorityGain + kWalkPriority);
}

void Pace::Update(CustomAI& agent, bool mayHurry, float (*walkSpeed)()) {
    const bool isFast = agent.maxSpeed > kHurryingAbove;
    if (!mayHurry ||
        (_isComputeSpeed && isFast && agent.RemainingDistance() < WalkableDistance())) {
        _isComputeSpeed = false;
        // Without leave to hurry, this branch runs at each update; the speed is then reset just
        // when it is a hurrying one.
        if (isFast) {
            Walk(agent, walkSpeed());
        }
    } else if (!_isComputeSpeed && agent.maxSpeed < kWalkingBelow &&
               agent.RemainingDistance() > WalkableDistance()) {
        _isComputeSpeed = true;
        Hurry(agent, Rng().Range(kMinHurrySpeed, kMaxHurrySpeed));
    }
}

}  // namespace marrowfen
