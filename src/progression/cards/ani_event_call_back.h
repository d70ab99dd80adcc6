// Passes an event of the animator on its node to whoever started the clip.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace marrowfen {

class AniEventCallBack final : public Component {
public:
    static void Describe(Fields<AniEventCallBack>& fields);

    void AniEvent() const;

    std::function<void()> action;
};

}  // namespace marrowfen
