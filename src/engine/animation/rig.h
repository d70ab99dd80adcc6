// The nodes that one animator moves, with the placements they were described with. Made when the
// animator first poses them, and kept as long as it lives.
#pragma once

#include <vector>

#include "engine/animation/clip_set.h"
#include "engine/scene/node.h"

namespace marrowfen {

class Rig {
public:
    // Fails when a clip of the set names a node that is not there.
    Rig(const ClipSet& clips, Node& root);

    // A pose is built from one clip, may be mixed with another, and is then given to the nodes.
    void Take(const Clip& clip, float seconds);
    void Mix(const Clip& clip, float seconds, float weight);
    void Apply() const;

private:
    struct Placement {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    struct Joint {
        Ref<Node> node;
        const ClipSet::Target* target;
        Placement rest;
    };

    void Sample(const Clip& clip, float seconds, std::vector<Placement>& offsets) const;

    std::vector<Joint> _joints;
    std::vector<Placement> _offsets;
    std::vector<Placement> _mixedIn;
};

}  // namespace marrowfen
