// A vector that changes with time, given by keys. Part of a clip, and never changed once read.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/json.h"

namespace marrowfen {

// Smooth passes through the keys without overshooting them, and comes to rest at a clip's ends.
enum class Easing { Smooth, Linear };

class Curve {
public:
    Curve() = default;
    // From a list of {seconds, x, y, z} or {seconds, x, y, z, w} in time order. A looping curve
    // keeps its pace from its last key into its first.
    Curve(const Json& keys, Easing easing, bool loops);

    bool IsEmpty() const { return _keys.empty(); }
    bool HasW() const { return _hasW; }
    // Holds the first and last values outside the keys, of which there must be one.
    Vec4 At(float seconds) const;

private:
    struct Key {
        float time;
        Vec4 value;
        Vec4 slope{0};
    };

    Vec4 SlopeAfter(size_t key) const;

    std::vector<Key> _keys;
    Easing _easing = Easing::Smooth;
    bool _hasW = false;
};

}  // namespace marrowfen
