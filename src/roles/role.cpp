/*
 * Runs a character frame by frame and gives its events the means to walk, turn, place and dress
 * it. A frame starts the wished clip, reports arrival to the current event, updates that event
 * and, last, the animation machine. Walks go through the machine, whose walking state lets the
 * agent move.
 */
#include "roles/role.h"

#include "core/constants/action_name.h"
#include "core/global.h"
#include "engine/animation/animator.h"
#include "engine/base/text_util.h"
#include "engine/render/camera.h"
#include "presentation/effect_manager.h"
#include "roles/events/role_event.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

constexpr ParameterId kCurrentSpeed("currentSpeed");
constexpr float kTurnSeconds = 0.5F;
// The ground speeds at which the clips' feet do not slide.
constexpr float kWalkClipSpeed = 5;
constexpr float kRunClipSpeed = 10;

float PlaybackSpeed(std::string_view clip, float maxSpeed) {
    using namespace ActionName;
    // At a maxSpeed of 10 a walking clip plays at 2 and the running clip at 1; other clips play at
    // 1 whatever the speed.
    if (clip == Zou || clip == BaoZheZou || clip == TuoXiang || clip == KangBao) {
        return maxSpeed / kWalkClipSpeed;
    }
    return clip == Pao ? maxSpeed / kRunClipSpeed : 1;
}

}  // namespace

void Role::OnCreate() {
    AI = &GetNode().Get<CustomAI>();
    animator = &GetNode().GetInChildren<Animator>();
    _props.Adopt(Body());
}

void Role::OnFrame() {
    if (!Global::IsLoadDone()) {
        return;
    }
    animator->SetFloat(kCurrentSpeed, AI->CurrentSpeed());
    if (std::exchange(isWishingChangeAni, false)) {
        StartWishedClip();
    }
    if (AI->HasDestination() && IsAt(AI->destination)) {
        ReachedCurrentTargetNode();
    }
    if (m_CurrentRE) {
        m_CurrentRE->OnUpdate();
    }
    m_FSM.Update();
}

void Role::ReachedCurrentTargetNode() {
    if (m_CurrentRE) {
        m_CurrentRE->RoleReachedTarget();
    }
}

bool Role::IsRunningEvent(const RE::RoleEvent& re) const {
    // A completed event counts as not running, so it can be entered again.
    return &re == m_CurrentRE && !re.isCompleted;
}

void Role::SetRoleEvent(RE::RoleEvent& re) {
    if (!IsRunningEvent(re)) {
        // Set before OnEnter, so that whatever the event calls on this character already sees it
        // as the current one.
        m_CurrentRE = &re;
        re.OnEnter();
    }
}

void Role::TransitionToEvent(RE::RoleEvent& re) {
    if (!m_CurrentRE) {
        SetRoleEvent(re);
    } else if (!IsRunningEvent(re)) {
        m_CurrentRE->PrepareExit(&re);
    }
}

bool Role::IsIdle() const {
    return RegisterPointUid != 0 && m_CurrentRE && m_CurrentRE->IsCanChangeRE() && !IsInRoom;
}

bool Role::IsActing() const {
    return m_CurrentRE && m_CurrentRE->CurrentStep().IsActing;
}

void Role::PlayAni(std::string_view name) {
    wishingAniName = name;
    isWishingChangeAni = true;
}

void Role::StartWishedClip() {
    animator->Play(wishingAniName);
    animator->SetSpeed(PlaybackSpeed(wishingAniName, AI->maxSpeed));
}

void Role::SetObjectShow(std::string_view text) {
    if (text.empty()) {
        return;
    }
    const std::vector<std::string> byLevel = Split(text, '|');
    // A text with one list asks for no item, so it can be shown whatever the target is. For "A|B"
    // at level 2 the index is 1, which is B.
    const int level = byLevel.size() > 1 ? GameManager::GetInstance().GetItem(TargetUid).Lv : 1;
    _props.ShowOnly(byLevel.at(static_cast<size_t>(level - 1)));
}

bool Role::IsOnScreen() const {
    const Camera* camera = Camera::Main();
    return camera && camera->Sees(Position());
}

bool Role::IsAt(Vec3 place) const {
    const Vec3 offset = Flattened(place - Position());
    // Squares are compared, which saves the root: an offset of 0.6 and 0.7 gives 0.85 and has
    // arrived.
    return glm::dot(offset, offset) <= kArrivalDistance * kArrivalDistance;
}

void Role::BeginWalk(Vec3 destination) {
    _turn.Stop();
    m_FSM.TransitionToState(FSM::StateName::Walk);
    // Set even when the machine is already walking and drops the request, so a walk can be
    // redirected on its way.
    AI->destination = destination;
    ++Shared<WalkCounts>().walks;
}

void Role::WalkAlong(Path path) {
    // The end is read before the path is moved to the agent.
    BeginWalk(path.End());
    AI->SetPath(std::move(path));
}

void Role::WalkTo(Vec3 place) {
    BeginWalk(place);
    AI->SearchPath();
}

void Role::JumpTo(Vec3 place) {
    if (!IsAt(place) && IsOnScreen()) {
        EffectManager::GetInstance().PlayParticle(EffectManager::ParticleName::QieHuan, Position());
    }
    GetNode().SetPosition(place);
}

void Role::PlaceOn(const Node& spot) {
    // A turn still playing would go on rotating the character away from the spot's direction.
    _turn.Stop();
    GetNode().SetPosition(spot.Position());
    GetNode().SetForward(spot.Forward());
}

void Role::TurnTo(Vec3 direction) {
    if (!IsTurning()) {
        _turn = Tween::Rotate(GetNode(), LookRotation(direction), kTurnSeconds).Play(*this);
    }
}

}  // namespace marrowfen
