// The components that a system steps. Add each once, when it is created; the destroyed ones drop
// out by themselves.
#pragma once

#include <vector>

#include "engine/base/failure.h"
#include "engine/scene/ref.h"

namespace marrowfen {

template <class T>
class ComponentList {
public:
    void Add(T& component) { _entries.emplace_back(&component); }

    // Visits the active components in the order they were added. A visit may add more, which wait
    // for the next call; one that fails is reported and the rest go on.
    template <class Visit>
    void ForEachActive(Visit&& visit) {
        bool anyGone = false;
        ++_walks;
        for (size_t i = 0, count = _entries.size(); i < count; ++i) {
            T* component = _entries[i].Get();
            anyGone |= component == nullptr;
            if (component && component->IsActive()) {
                try {
                    visit(*component);
                } catch (const std::exception& error) {
                    ReportFailure(component->Label(), error);
                }
            }
        }
        if (--_walks == 0 && anyGone) {
            RemoveIf([](const T&) { return false; });
        }
    }

    // Not during a visit.
    template <class Test>
    void RemoveIf(Test&& test) {
        std::erase_if(_entries, [&test](const Ref<T>& entry) { return !entry || test(*entry); });
    }

private:
    std::vector<Ref<T>> _entries;
    int _walks = 0;
};

}  // namespace marrowfen
