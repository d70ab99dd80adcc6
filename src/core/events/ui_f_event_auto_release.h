// The base of panels that follow events: it ends their subscriptions when they are destroyed.
#pragma once

#include <vector>

#include "core/events/f_event.h"
#include "engine/scene/component.h"

namespace marrowfen {

class UIFEventAutoRelease : public Component {
public:
    void AutoRelease(ReleaseHandle release) { releaseIDList.push_back(std::move(release)); }

protected:
    // An override calls this too.
    void OnDestroy() override { RemoveAllListener(); }

private:
    void RemoveAllListener() {
        for (const ReleaseHandle& release : releaseIDList) {
            release->Release();
        }
    }

    std::vector<ReleaseHandle> releaseIDList;
};

}  // namespace marrowfen
