// A Component is a piece of behaviour or data on a Node, and lives exactly as long as that node.
#pragma once

#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

namespace marrowfen {

class Node;
template <class T>
class Fields;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Set before the fields are read; not yet in the constructor.
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Created, enabled, and on a node that is active in the hierarchy.
    bool IsActive() const { return _active; }

    // Runs the routine at once up to its first wait. It stops when this component is destroyed or
    // its node is deactivated; so do the two kinds of timed call.
    RoutineHandle Start(Routine routine);
    RoutineHandle After(float seconds, std::function<void()> call);
    RoutineHandle Repeat(float firstDelay, float interval, std::function<void()> call);
    void StopRoutines();

    // The type and the node's path, for the log.
    std::string Label() const;

protected:
    // Once, when the whole template or scene is built and its fields are set: parents before
    // children, whether or not the node is active.
    virtual void OnCreate() {}
    // Whenever IsActive() changes: first right after OnCreate, last right before OnDestroy.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    // Once, before the first frame in which the component is active.
    virtual void OnFirstFrame() {}
    // Its node has got another parent, or another place among its siblings.
    virtual void OnRearranged() {}
    // The application leaves or returns; it is about to end. Active components only.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    // At the end of the frame its node was destroyed in. The nodes going with it are still there.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Runtime;

    // Every frame while active; the late step follows movement, tweens and animation. These two
    // defaults take the component off the list, so that one without the step costs nothing.
    virtual void OnFrame() { _hasFrameStep = false; }
    virtual void OnLateFrame() { _hasLateStep = false; }

    void Create();
    void RefreshActive();
    void Call(void (Component::*step)());

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _active = false;
    bool _hadActivation = false;
    bool _hasRoutines = false;
    bool _hasFrameStep = true;
    bool _hasLateStep = true;
};

}  // namespace marrowfen
