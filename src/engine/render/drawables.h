// The components of one kind that drawing looks at, reached as Shared<Drawables<T>>(). A game that
// is never drawn never walks the list, so adding to it also sweeps the destroyed ones out.
#pragma once

#include "engine/scene/component_list.h"

namespace marrowfen {

template <class T>
class Drawables : public ComponentList<T> {
public:
    void Add(T& component) {
        if (++_added % kSweepEvery == 0) {
            this->RemoveIf([](const T&) { return false; });
        }
        ComponentList<T>::Add(component);
    }

private:
    static constexpr unsigned kSweepEvery = 1024;

    unsigned _added = 0;
};

}  // namespace marrowfen
