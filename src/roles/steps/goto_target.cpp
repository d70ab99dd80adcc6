/*
 * A single sub-step that walks to the node's position plus an offset, which has to be set before
 * the step is entered, and counts the role as out of school from the start.
 */
#include "roles/steps/goto_target.h"

#include "engine/base/log.h"
#include "roles/role.h"
#include "world/paths/path_manager.h"

namespace marrowfen::RE::MetaEvents {

GotoTarget::GotoTarget(Role& role, Node* target) : MetaEvent(role), _target(target) {
    _stepActions = {[this] { Walk(); }};
}

void GotoTarget::Walk() {
    const Vec3 goal = _target->Position() + _offset;
    if (_offset != Vec3(0)) {
        Log::Debug("({}, {})真实位置是:({}, {})", _offset.x, _offset.z, goal.x, goal.z);
    }
    WalkAlong(PathManager::GetABPath(_role.Position(), goal));
    _role.IsInSchool = false;
}

}  // namespace marrowfen::RE::MetaEvents
