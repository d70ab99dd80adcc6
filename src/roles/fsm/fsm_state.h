// One state of a character's animation machine; it lives as long as the character. Leaving takes
// two moves: onExit asks, and onUpdate switches once a clip that does not loop has played out.
#pragma once

#include <functional>
#include <string>

namespace marrowfen {

class Role;

namespace FSM {

class FiniteStateMachine;

enum class StateName { None, Idle, Walk, Work };

// What a state is entered with.
struct StateRequest {
    static constexpr int kItemAction = -1;

    // Runs when the state is left, or its clip has ended.
    std::function<void()> callback;
    // For the work state: a row of the action table with its props, or the target point's action.
    int actionID = kItemAction;
    std::string objName;
};

class FSMState {
public:
    explicit FSMState(Role& role) : _role(role) {}
    virtual ~FSMState() = default;

    virtual void onEnter(StateRequest request);
    virtual void onExit(StateName next);
    virtual void onUpdate(FiniteStateMachine& machine);

    bool IsExiting() const { return _isExiting; }

    // The prop it was entered with.
    std::string RoleObjName;

protected:
    Role& _role;

private:
    bool _isExiting = false;
    StateName _nextStateName = StateName::Idle;
    std::function<void()> _exitCallBack;
};

}  // namespace FSM
}  // namespace marrowfen
