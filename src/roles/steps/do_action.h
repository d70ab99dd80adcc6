// Performs a row of the action table on the spot, facing as a node does, until the event ends it.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "roles/steps/meta_event.h"

namespace marrowfen::RE::MetaEvents {

class DoAction final : public MetaEvent {
public:
    DoAction(Role& role, Node* target, int actionID, std::string objName = {});

private:
    void Perform();
    void EndAction();

    Ref<Node> _target;
    int _actionID;
    std::string _objName;
};

}  // namespace marrowfen::RE::MetaEvents
