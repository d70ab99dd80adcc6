/*
 * Works out the living particles afresh from the clock and a seed, and stores none of them. Begin
 * sets the start time, the end of emission and the seed; Particles then finds the births that lie
 * less than a lifetime back and has Evaluate build each one, with Flight giving its path. OnCreate
 * rejects values that could not be divided by later, and enters the system in the shared list that
 * the renderer walks.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/content/fields.h"
#include "engine/render/drawables.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

constexpr std::string_view kDefaultMaterial = "Material/Light";
// The share of its life at which a homing particle sets off.
constexpr float kHomingFrom = 0.4F;
constexpr float kFullTurn = 360;

// Particles have seeds of their own, since drawing must not change the game's random numbers.
struct ParticleSeeds {
    Random source{1};
};

// Evenly spaced keys, from birth to death.
template <class T>
T OverLife(const std::vector<T>& keys, float life, T otherwise) {
    if (keys.empty()) {
        return otherwise;
    }
    // With keys 1, 3 and 0 at life 0.75 the place is 1.5, so the answer lies halfway between 3 and
    // 0. At life 1 the bounds keep both indices on the last key.
    const float place = life * static_cast<float>(keys.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), keys.size() - 1);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], glm::fract(place));
}

Vec3 InUnitBox(Random& random) {
    return {random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)};
}

// Successive numbers go round by the golden angle, so that even a small burst has no gaps.
Vec3 Scattered(Vec3 direction, float degreesOff, uint64_t number) {
    constexpr double kGoldenAngle = 2.39996323;
    const auto around =
        static_cast<float>(std::fmod(static_cast<double>(number) * kGoldenAngle, 2 * kPi));
    const Vec3 axis = Normalized(direction);
    // The cross product shrinks to nothing when both vectors point the same way, so a direction
    // close to the x axis is crossed with up instead.
    const Vec3 across = Normalized(glm::cross(axis, std::abs(axis.x) < 0.9F ? kRight : kUp));
    return glm::angleAxis(glm::radians(degreesOff), glm::angleAxis(around, axis) * across) * axis;
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Field("model", &ParticleSystem::_model)
        .Field("material", &ParticleSystem::_material)
        .Field("duration", &ParticleSystem::_duration)
        .Field("startDelay", &ParticleSystem::_startDelay)
        .Field("lifetime", &ParticleSystem::_lifetime)
        .Field("looping", &ParticleSystem::_looping)
        .Field("autoPlay", &ParticleSystem::_autoPlay)
        .Field("burst", &ParticleSystem::_burst)
        .Field("rate", &ParticleSystem::_rate)
        .Field("area", &ParticleSystem::_area)
        .Field("direction", &ParticleSystem::_direction)
        .Field("spread", &ParticleSystem::_spread)
        .Field("speed", &ParticleSystem::_speed)
        .Field("size", &ParticleSystem::_size)
        .Field("gravity", &ParticleSystem::_gravity)
        .Field("drag", &ParticleSystem::_drag)
        .Field("spin", &ParticleSystem::_spin)
        .Field("billboard", &ParticleSystem::_billboard)
        .Field("color", &ParticleSystem::_color)
        .Field("colors", &ParticleSystem::_colors)
        .Field("sizeOverLife", &ParticleSystem::_sizeOverLife)
        .Field("colorOverLife", &ParticleSystem::_colorOverLife)
        .Field("home", &ParticleSystem::_home)
        .Field("screen", &ParticleSystem::_screen);
}
MARROWFEN_COMPONENT(ParticleSystem);

void ParticleSystem::OnCreate() {
    if (_duration <= 0 || _lifetime <= 0) {
        Fail("its duration and lifetime must be above 0");
    }
    if (!_material) {
        _material = Resources::Load<Material>(kDefaultMaterial);
    }
    Shared<Drawables<ParticleSystem>>().Add(*this);
}

void ParticleSystem::OnActivate() {
    if (_autoPlay) {
        Begin();
    }
}

void ParticleSystem::OnDeactivate() {
    _startedAt.reset();
}

void ParticleSystem::Begin() {
    _startedAt = Time::Now();
    // Counted on Elapsed's clock, which starts after the delay. Infinity keeps a looping system
    // playing until it is deactivated.
    _emitsUntil = _looping ? std::numeric_limits<double>::infinity() : _duration;
    _seed = Shared<ParticleSeeds>().source.Next();
}

void ParticleSystem::Restart() {
    for (ParticleSystem* system : GetNode().AllInChildren<ParticleSystem>()) {
        system->Begin();
    }
}

double ParticleSystem::Elapsed() const {
    return Time::Now() - _startedAt.value_or(0) - _startDelay;
}

bool ParticleSystem::IsPlaying() const {
    return _startedAt && Elapsed() < _emitsUntil + _lifetime;
}

std::vector<ParticleSystem::Particle> ParticleSystem::Particles(Quat viewRotation) const {
    std::vector<Particle> particles;
    if (!IsPlaying()) {
        return particles;
    }
    // Each cycle of `duration` begins with the burst and spaces the rest evenly.
    const int streamed = static_cast<int>(std::ceil(_rate * _duration));
    const int perCycle = _burst + streamed;
    const double now = Elapsed();
    // Nothing from an earlier cycle can still be alive. With a duration of 1, a lifetime of 2.5
    // and 4.2 seconds gone, the loop runs from cycle 1 to cycle 4; during the start delay `now` is
    // negative and it does not run.
    const auto oldestCycle = static_cast<int64_t>(std::max(now - _lifetime, 0.0) / _duration);
    for (int64_t cycle = oldestCycle; static_cast<double>(cycle) * _duration <= now; ++cycle) {
        for (int index = 0; index < perCycle; ++index) {
            const double share = index < _burst ? 0 : 1.0 * (index - _burst) / streamed;
            const double birth = (static_cast<double>(cycle) + share) * _duration;
            if (birth <= now && birth < _emitsUntil && now - birth < _lifetime) {
                // The number comes from the cycle and the index, not from the time, so a particle
                // keeps it, and its random traits, from frame to frame.
                particles.push_back(Evaluate(static_cast<uint64_t>(cycle * perCycle + index),
                                             static_cast<float>(now - birth), viewRotation));
            }
        }
    }
    return particles;
}

ParticleSystem::Particle ParticleSystem::Evaluate(uint64_t number, float age,
                                                  Quat viewRotation) const {
    // Rebuilt at each call, so the draws below must keep their number and order whatever the age;
    // otherwise a particle would change its looks in mid-flight.
    Random random = Random(_seed + number).Fork();
    const Node& node = GetNode();
    const float life = age / _lifetime;

    const Vec3 start = InUnitBox(random) * _area / 2.0F;
    const Vec3 heading = Scattered(_direction, random.Range(_spread.x, _spread.y), number);
    // The flight is worked out in the node's space and placed by the node's present transform, so
    // a node that moves carries its living particles along, and gravity pulls along the node's own
    // y axis.
    Vec3 position = node.ToWorld(Flight(start, heading * random.Range(_speed.x, _speed.y), age));
    if (_home) {
        // At life 0.7 half of the homing time is gone, and squaring makes that a quarter of the
        // way; at life 1 the particle is at its home.
        const float share = Clamp01((life - kHomingFrom) / (1 - kHomingFrom));
        position = Lerp(position, _home->Position(), share * share);
    }

    // What spins about an axis also starts anywhere about it.
    const Vec3 startAngles = InUnitBox(random) * glm::sign(_spin) * kFullTurn;
    const Quat turned = FromEuler(startAngles + InUnitBox(random) * _spin * age);
    const float size = random.Range(_size.x, _size.y) * OverLife(_sizeOverLife, life, 1.0F);
    const Color own = _colors.empty() ? Color() : random.Pick(_colors);
    // Size is a single number, so of the node's scale the part along y counts, read as the length
    // of that matrix column.
    return {position, (_billboard ? viewRotation : node.Rotation()) * turned,
            size * glm::length(Vec3(node.WorldMatrix()[1])),
            _color * own * OverLife(_colorOverLife, life, Color())};
}

Vec3 ParticleSystem::Flight(Vec3 start, Vec3 velocity, float age) const {
    // Drag makes the speed decay exponentially, and this is the integral of that. With a drag of
    // 2, one second carries a particle as far as 0.43 seconds would without drag, and the limit is
    // 0.5. The fall below ignores drag.
    const float coasted = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    Vec3 position = start + velocity * coasted;
    position.y -= _gravity * age * age / 2;
    return position;
}

}  // namespace marrowfen
