/*
 * Holds the link between a clip set's targets and the actual nodes, and works out their
 * placements. `Take` fills the offsets from one clip, `Mix` blends a second one into them, and
 * `Apply` puts them on top of the rest placements, so they are called in that order.
 */
#include "engine/animation/rig.h"

#include "engine/base/failure.h"

namespace marrowfen {
namespace {

Quat RotationAt(const Curve& curve, float seconds) {
    const Vec4 value = curve.At(seconds);
    // Each component is blended on its own between keys, which changes the quaternion's length, so
    // it is brought back to 1.
    return curve.HasW() ? glm::normalize(Quat(value.w, value.x, value.y, value.z))
                        : FromEuler(Vec3(value));
}

}  // namespace

Rig::Rig(const ClipSet& clips, Node& root) {
    for (const ClipSet::Target& target : clips.Targets()) {
        const bool isByName = target.path.starts_with('#');
        Node* node = isByName ? root.FindDescendant(std::string_view(target.path).substr(1))
                              : root.Find(target.path);
        if (!node) {
            Fail("a clip moves \"{}\", which is not below {}", target.path, root.Path());
        }
        // One joint per target and in the same order, so a track's target index also finds its
        // joint. The pointer needs the clip set to outlive the rig.
        _joints.push_back(
            {node, &target, {node->LocalPosition(), node->LocalRotation(), node->LocalScale()}});
    }
}

void Rig::Sample(const Clip& clip, float seconds, std::vector<Placement>& offsets) const {
    // Starts from no offset at all, so a node without a track in this clip is sampled at rest.
    offsets.assign(_joints.size(), {});
    for (const Clip::Track& track : clip.tracks) {
        Placement& offset = offsets[track.target];
        if (!track.position.IsEmpty()) {
            offset.position = Vec3(track.position.At(seconds));
        }
        if (!track.scale.IsEmpty()) {
            offset.scale = Vec3(track.scale.At(seconds));
        }
        if (!track.rotation.IsEmpty()) {
            offset.rotation = RotationAt(track.rotation, seconds);
        }
    }
}

void Rig::Take(const Clip& clip, float seconds) {
    Sample(clip, seconds, _offsets);
}

void Rig::Mix(const Clip& clip, float seconds, float weight) {
    Sample(clip, seconds, _mixedIn);
    for (size_t i = 0; i < _offsets.size(); ++i) {
        Placement& offset = _offsets[i];
        // The weight is the share of the clip mixed in: offsets of 4 and 0 at 0.25 give 3.
        offset.position = Lerp(offset.position, _mixedIn[i].position, weight);
        offset.rotation = Lerp(offset.rotation, _mixedIn[i].rotation, weight);
        offset.scale = Lerp(offset.scale, _mixedIn[i].scale, weight);
    }
}

void Rig::Apply() const {
    for (size_t i = 0; i < _joints.size(); ++i) {
        const auto& [reference, target, rest] = _joints[i];
        Node* node = reference.Get();
        // The node may be gone since the rig was made.
        if (node && target->moves) {
            node->SetLocalPosition(rest.position + _offsets[i].position);
        }
        if (node && target->turns) {
            node->SetLocalRotation(rest.rotation * _offsets[i].rotation);
        }
        if (node && target->scales) {
            node->SetLocalScale(rest.scale * _offsets[i].scale);
        }
    }
}

}  // namespace marrowfen
