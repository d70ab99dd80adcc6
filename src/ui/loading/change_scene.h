// Controls the "ChangeScene" pop-up, which covers the screen while it replaces one campus's scene
// with the other's. It lives on the master canvas, and so outlasts the change.
#pragma once

#include <string>
#include <vector>

#include "core/constants/ids.h"
#include "engine/content/resources.h"
#include "ui/loading/loading_tips.h"
#include "ui/loading/loading_watch.h"

namespace marrowfen {

class Image;
class Sprite;

class ChangeScene final : public LoadingTips {
public:
    static void Describe(Fields<ChangeScene>& fields);

    // Before the pop-up is shown, as the change is asked for: its loading begins here.
    void SetNextMap(MapID id) {
        _nextId = id;
        _loadingStart = LoadingStart();
    }

private:
    void OnShowStart();
    void OnShowFinish();
    Routine Change(MapID next);

    std::string changingStr;
    // The first is campus 1's.
    std::vector<Asset<Sprite>> MapIcons;
    Ref<Text> ChangingText;
    Ref<Image> MapIconImg;
    Ref<Text> MapName;
    MapID _nextId = MapID::Default;
    LoadingStart _loadingStart;
    // The pop-up outlives the change, and the watch must not.
    RoutineHandle _watch;
};

}  // namespace marrowfen
