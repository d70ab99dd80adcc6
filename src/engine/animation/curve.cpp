/*
 * Turns a list of keys into a curve and reads values off it. All slopes are worked out once, on
 * construction, so that `At` needs only the two keys around the moment.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/base/failure.h"

namespace marrowfen {
namespace {

// The harmonic mean of the slopes on either side, and flat at a turning point: never overshoots.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope{0};
    for (int axis = 0; axis < Vec4::length(); ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 1 and 3 give 1.5, while 2 and -1 give 0. The test also keeps the divisor from
        // being 0.
        slope[axis] = product > 0 ? 2 * product / (before[axis] + after[axis]) : 0;
    }
    return slope;
}

}  // namespace

Curve::Curve(const Json& keys, Easing easing, bool loops) : _easing(easing) {
    for (const Json& key : keys.AsArray()) {
        const float time = key[0].AsFloat();
        // Equal times are refused too, since `SlopeAfter` divides by the time between two keys.
        if (!_keys.empty() && time <= _keys.back().time) {
            Fail("the key at {} s is out of order", time);
        }
        _hasW = key.AsArray().size() > 4;
        const float w = _hasW ? key[4].AsFloat() : 0;
        _keys.push_back({time, {key[1].AsFloat(), key[2].AsFloat(), key[3].AsFloat(), w}});
    }
    // The first and last keys are left out and keep a slope of 0, which brings the curve to rest
    // there unless it loops.
    for (size_t i = 1; i + 1 < _keys.size(); ++i) {
        _keys[i].slope = SlopeBetween(SlopeAfter(i - 1), SlopeAfter(i));
    }
    if (loops && _keys.size() > 1) {
        const Vec4 acrossTheEnd = SlopeBetween(SlopeAfter(_keys.size() - 2), SlopeAfter(0));
        _keys.front().slope = acrossTheEnd;
        _keys.back().slope = acrossTheEnd;
    }
}

Vec4 Curve::SlopeAfter(size_t key) const {
    return (_keys[key + 1].value - _keys[key].value) / (_keys[key + 1].time - _keys[key].time);
}

Vec4 Curve::At(float seconds) const {
    const auto next = std::ranges::upper_bound(_keys, seconds, {}, &Key::time);
    if (next == _keys.begin() || next == _keys.end()) {
        return (next == _keys.begin() ? _keys.front() : _keys.back()).value;
    }
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float share = (seconds - from.time) / span;
    if (_easing == Easing::Linear) {
        return Lerp(from.value, next->value, share);
    }
    const float left = 1 - share;
    // A cubic through both keys with their slopes. From 0 to 10 over 2 seconds, with slopes 4 and
    // 0, the middle is 5 + 2 * 0.5 = 6.
    return Lerp(from.value, next->value, share * share * (3 - 2 * share)) +
           (from.slope * left - next->slope * share) * (span * share * left);
}

}  // namespace marrowfen
