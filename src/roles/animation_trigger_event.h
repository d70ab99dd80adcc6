// On a character's model: turns the events of the sports clips into balls leaving its hand.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace marrowfen {

class AnimationTriggerEvent final : public Component {
public:
    static void Describe(Fields<AnimationTriggerEvent>& fields);

    // "PaiQiu" bounces a ball and "TouLan" shoots one.
    void TriggerEvent(const std::string& name);

private:
    void OnFirstFrame() override;

    Ref<Node> _rightHand;
};

}  // namespace marrowfen
