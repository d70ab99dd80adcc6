// A loading overlay that a scene can carry to cover the last of the managers' set-up. It goes by
// itself once loading is done.
#pragma once

#include "engine/scene/component.h"
#include "ui/loading/loading_watch.h"

namespace marrowfen {

class ProgressBar;

class GameLoadorCtrl final : public Component {
public:
    static void Describe(Fields<GameLoadorCtrl>& fields);

private:
    void OnFirstFrame() override;
    Routine OnProgress();

    Ref<ProgressBar> _bar;
    // Taken as its scene is built, before any of the scene's creation steps can fail.
    LoadingStart _loadingStart;
};

}  // namespace marrowfen
