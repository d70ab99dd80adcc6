// The component at the root of every character, from its spawning until it leaves. It ties together
// the agent that moves it, the role event that plans for it and the machine that animates it.
#pragma once

#include <string>
#include <string_view>

#include "core/constants/ids.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "roles/custom_ai.h"
#include "roles/fsm/finite_state_machine.h"
#include "roles/props.h"
#include "world/role_base.h"

namespace marrowfen {

class Animator;
struct SpecialScene;
namespace RE {
class RoleEvent;
}

// How the characters have got about since the runtime began; reached as Shared<WalkCounts>().
struct WalkCounts {
    int walks = 0;
    // Times the stuck guard moved someone who had not arrived.
    int stuckJumps = 0;
};

class Role : public RoleBase {
public:
    // This near to its destination, a character has arrived.
    static constexpr float kArrivalDistance = 1;

    // Called by the spawner once it has placed the character.
    virtual void Init() { RegisterPointUid = 0; }
    // In every frame while it is at its destination.
    virtual void ReachedCurrentTargetNode();
    // Joins and leaves a bad special event.
    virtual void StartSE(const SpecialScene& /*specialBad*/) {}
    virtual void EndSE() {}

    // Enters the event at once; or once the current one has wound down. Neither restarts an event
    // that is running.
    void SetRoleEvent(RE::RoleEvent& re);
    void TransitionToEvent(RE::RoleEvent& re);
    // Null before the first frame.
    RE::RoleEvent* CurrentEvent() const { return m_CurrentRE; }
    void SetRoomTarget(RoomID roomId) { TargetRoomId = roomId; }
    // It belongs here, is out of doors, and may be taken away from what it is doing.
    bool IsIdle() const;
    // It is in the activity of its current step.
    bool IsActing() const;

    // The clip starts in the next frame.
    void PlayAni(std::string_view name);
    const std::string& GetWishingAniName() const { return wishingAniName; }
    // Takes a prop text: "" changes nothing, Props::kNone hides all, and a "|" parts the lists for
    // the levels of the target item.
    void SetObjectShow(std::string_view text);
    std::string_view GetObjectShow() const { return _props.FirstShown(); }

    Vec3 Position() const { return GetNode().Position(); }
    bool IsOnScreen() const;
    bool IsAt(Vec3 place) const;
    void WalkAlong(Path path);
    // Searches a path to the place, which is the destination even when it lies off the mesh.
    void WalkTo(Vec3 place);
    // Puts it there at once, with a puff where it stood if the player would see it jump.
    void JumpTo(Vec3 place);
    // Puts it on the spot, facing the way the spot does.
    void PlaceOn(const Node& spot);
    // Turns over half a second, unless it is turning already. A walk ends the turn.
    void TurnTo(Vec3 direction);
    bool IsTurning() const { return _turn.IsPlaying(); }

    // On this character's own nodes, so they live as long as it does.
    CustomAI* AI = nullptr;
    Animator* animator = nullptr;
    FSM::FiniteStateMachine m_FSM{*this};
    // For staff: whom they are serving, and whether they have finished.
    Ref<Role> CheckRole;
    bool IsChecked = false;
    RoomID TargetRoomId{};
    bool IsInRoom = false;
    bool IsInSchool = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { m_FSM.Start(); }
    void OnFrame() override;

    Node& Body() const { return GetNode().Child(0); }

    // One of the subclass's own events.
    RE::RoleEvent* m_CurrentRE = nullptr;

private:
    bool IsRunningEvent(const RE::RoleEvent& re) const;
    void BeginWalk(Vec3 destination);
    void StartWishedClip();

    Props _props;
    std::string wishingAniName;
    bool isWishingChangeAni = false;
    TweenHandle _turn;
};

}  // namespace marrowfen
