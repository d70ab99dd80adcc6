/*
 * Starts the walking clip and lets the agent move, then watches in its updates for a character
 * that makes no headway. The watch compares the position with the last one noted, and the jump it
 * may end in leaves the destination unchanged.
 */
#include "roles/fsm/walk_state.h"

#include "core/constants/action_name.h"
#include "engine/base/log.h"
#include "engine/scene/frame_time.h"
#include "presentation/effect_manager.h"
#include "roles/role.h"

namespace marrowfen::FSM {
namespace {

constexpr float kStuckDistance = 0.1F;
constexpr float kStuckSeconds = 1;

const char* ClipFor(std::string_view prop) {
    if (prop.starts_with("Dj_001") || prop.starts_with("Dj_009")) {
        return ActionName::BaoZheZou;
    }
    if (prop.starts_with("Dj_005")) {
        return ActionName::TuoXiang;
    }
    return prop.starts_with("Dj_006") ? ActionName::KangBao : ActionName::Zou;
}

}  // namespace

void WalkState::onEnter(StateRequest request) {
    FSMState::onEnter(std::move(request));
    _timer = 0;
    // Has to follow the base entry, which turns movement off.
    _role.AI->canMove = true;
    RoleObjName = _role.GetObjectShow();
    _role.PlayAni(ClipFor(RoleObjName));
}

void WalkState::onUpdate(FiniteStateMachine& machine) {
    FSMState::onUpdate(machine);
    // The base update may have switched states already; the flag is still set here then, and the
    // watch must not move a character that has stopped walking.
    if (IsExiting()) {
        return;
    }
    const Vec3 position = _role.Position();
    if (glm::distance(position, _prePostion) >= kStuckDistance) {
        _timer = 0;
        // Noted only after a full 0.1, so slow steps add up: at 0.03 a frame, the fourth frame
        // reaches 0.12 and clears the timer.
        _prePostion = position;
    } else if ((_timer += Time::Delta()) > kStuckSeconds) {
        _timer = 0;
        Unstick();
    }
}

void WalkState::Unstick() const {
    const Vec3 destination = _role.AI->destination;
    // Waiting at the destination is not being stuck.
    if (_role.IsAt(destination)) {
        return;
    }
    const Vec3 from = _role.Position();
    Log::Warning("{} was stuck at {:.1f}, {:.1f} on its way to {:.1f}, {:.1f} ({:x})",
                 _role.GetNode().Name(), from.x, from.z, destination.x, destination.z,
                 _role.TargetUid);
    ++Shared<WalkCounts>().stuckJumps;
    if (_role.IsOnScreen()) {
        EffectManager::GetInstance().PlayParticle(EffectManager::ParticleName::QieHuan,
                                                  destination);
    }
    _role.GetNode().SetPosition(destination);
}

}  // namespace marrowfen::FSM
