// The boot scene's loading screen. It starts the services, loads the current campus beside itself,
// and destroys itself once the campus is ready to play.
#pragma once

#include "ui/loading/loading_tips.h"
#include "ui/loading/loading_watch.h"

namespace marrowfen {

class ProgressBar;

class LoadCtrl final : public LoadingTips {
public:
    static void Describe(Fields<LoadCtrl>& fields);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine OnProgress();

    Ref<Text> version;
    Ref<ProgressBar> _bar;
    // Taken as the boot scene is built, before any of its creation steps can fail.
    LoadingStart _loadingStart;
};

}  // namespace marrowfen
