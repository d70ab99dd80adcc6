// Repeatable random numbers: the same seed gives the same draws on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace marrowfen {

class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    // From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    // From `min` to `max`, both included.
    float Range(float min, float max);
    // A fresh generator, seeded from this one.
    Random Fork() { return Random(Next()); }
    uint64_t Next();

    // One element, each as likely as the next; fails on an empty list.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return list.at(static_cast<size_t>(Range(0, static_cast<int>(list.size()))));
    }

private:
    uint64_t _state;
};

// The current runtime's one source. Drawing and sound never take from it.
Random& Rng();

}  // namespace marrowfen
