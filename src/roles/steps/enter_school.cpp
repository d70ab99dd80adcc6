/*
 * Sends the role to the gate in a single sub-step, which also marks it as in school when the walk
 * starts.
 */
#include "roles/steps/enter_school.h"

#include "roles/role.h"
#include "world/paths/path_manager.h"

namespace marrowfen::RE::MetaEvents {

EnterSchool::EnterSchool(Role& role) : MetaEvent(role) {
    _stepActions = {[this] {
        const Vec3 gate = PathManager::GetInstance().Gate->Position();
        WalkAlong(PathManager::GetABPath(_role.Position(), gate));
        _role.IsInSchool = true;
    }};
}

}  // namespace marrowfen::RE::MetaEvents
