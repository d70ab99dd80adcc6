/*
 * Copies the target's position into the agent's destination on each frame; without a target, the
 * last destination stays.
 */
#include "engine/nav/destination_setter.h"

#include "engine/content/fields.h"
#include "engine/nav/walk_agent.h"

namespace marrowfen {

MARROWFEN_COMPONENT(DestinationSetter);

void DestinationSetter::SetTarget(Node* target) {
    _target = target;
    _agent = &GetNode().Get<WalkAgent>();
    OnFrame();
}

void DestinationSetter::OnFrame() {
    if (_target) {
        _agent->destination = _target->Position();
    }
}

}  // namespace marrowfen
