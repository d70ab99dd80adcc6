// Whatever the player taps to answer the running special event.
#pragma once

#include "engine/scene/component.h"

namespace marrowfen {

class TapObject : public Component {
public:
    static void Describe(Fields<TapObject>& fields);

    void OnTap();
};

}  // namespace marrowfen
