// A pile of money on the campus. A tap pays more the longer the pile was left alone, and after a
// long run of taps it is gone for a while.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/content/template.h"
#include "engine/scene/node.h"

namespace marrowfen {

class TapMoney : public Component {
public:
    static void Describe(Fields<TapMoney>& fields);

    void OnTap();

private:
    void OnCreate() override;

    Routine CoolDown();
    Node& TakeParticle();
    void AddMoney(Node& particle);

    Asset<Template> _particle;
    std::deque<Ref<Node>> _particleGos;
    bool _isCanTap = false;
    int _tapCount = 0;
    // By the wall clock, in milliseconds.
    int64_t _preTapTime = 0;
};

}  // namespace marrowfen
