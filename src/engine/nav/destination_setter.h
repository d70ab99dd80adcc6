// Keeps the destination of the WalkAgent on its node at a target node, while there is one.
#pragma once

#include "engine/scene/node.h"

namespace marrowfen {

class WalkAgent;

class DestinationSetter final : public Component {
public:
    Node* Target() const { return _target.Get(); }
    // Also sets the destination at once.
    void SetTarget(Node* target);

private:
    void OnFrame() override;

    Ref<Node> _target;
    Ref<WalkAgent> _agent;
};

}  // namespace marrowfen
