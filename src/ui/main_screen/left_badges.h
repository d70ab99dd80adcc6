// The badges down the main screen's left side, one for each special event or buff that is running,
// each with its countdown.
#pragma once

#include <map>
#include <vector>

#include "core/constants/kinds.h"
#include "core/events/ui_f_event_auto_release.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace marrowfen {

class LeftBadges final : public UIFEventAutoRelease {
public:
    static void Describe(Fields<LeftBadges>& fields);

private:
    struct Badge {
        // From when it begins to slide in until it begins to slide out.
        bool isShown = false;
        TweenHandle slide;
        RoutineHandle countdown;
    };

    void OnCreate() override;
    void OnLeftUIShow(LeftUIName name, int seconds);
    void OnLeftUIHide(LeftUIName name);
    void HideAll();
    Routine CountDown(LeftUIName name, int seconds);
    Node& NodeOf(LeftUIName name) const { return *LeftGOs.at(static_cast<size_t>(name)); }

    // By LeftUIName. The first child of each slides, and has a button and the child "TimeText".
    std::vector<Ref<Node>> LeftGOs;
    std::map<LeftUIName, Badge> _badges;
};

}  // namespace marrowfen
