// How a folder calls one that it may not include. It declares a small interface derived from this,
// and names its accessor; app/wiring.cpp connects the implementation for the whole run. Until then
// the interface's own defaults answer, so a lower folder can be tested alone.
#pragma once

#include <memory>

#include "engine/scene/runtime.h"

namespace marrowfen {

template <class Interface>
class UpwardLink {
public:
    virtual ~UpwardLink() = default;

    static void Connect(std::unique_ptr<Interface> link) { Shared<Slot>().link = std::move(link); }
    static Interface& Connected() { return *Shared<Slot>().link; }

private:
    struct Slot {
        std::unique_ptr<Interface> link = std::make_unique<Interface>();
    };
};

}  // namespace marrowfen
