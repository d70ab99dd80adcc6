// Walks to a node, or a place beside it, on the way out of school.
#pragma once

#include "engine/scene/node.h"
#include "roles/steps/meta_event.h"

namespace marrowfen::RE::MetaEvents {

class GotoTarget final : public MetaEvent {
public:
    GotoTarget(Role& role, Node* target);

    void setOffset(Vec3 offset) { _offset = offset; }

private:
    void Walk();

    Ref<Node> _target;
    Vec3 _offset{0};
};

}  // namespace marrowfen::RE::MetaEvents
