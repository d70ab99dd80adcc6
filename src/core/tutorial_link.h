// How the folders below the tutorial reach it. app/ connects the tutorial for the whole run; with
// none connected, the game behaves as if the player had finished it.
#pragma once

#include "core/constants/kinds.h"
#include "core/upward_link.h"

namespace marrowfen {

class TutorialLink : public UpwardLink<TutorialLink> {
public:
    // The tutorial has made its start-up decision; a sequence is on the screen.
    virtual bool IsStart() const { return true; }
    virtual bool IsRunning() const { return false; }
    // Something happened that may start a sequence. The tutorial decides whether it does.
    virtual void TriggerGuideInGame(GuideId /*id*/) {}
};

inline TutorialLink& Tutorial() {
    return TutorialLink::Connected();
}

// The campus is loaded, and the tutorial has begun but holds nothing up.
bool IsFreePlay();

}  // namespace marrowfen
