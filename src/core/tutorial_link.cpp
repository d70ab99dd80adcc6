#include "core/tutorial_link.h"

#include "core/global.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

struct Connected {
    std::unique_ptr<TutorialLink> link = std::make_unique<TutorialLink>();
};

}  // namespace

TutorialLink& Tutorial() {
    return *Shared<Connected>().link;
}

bool IsFreePlay() {
    return Global::IsLoadDone() && Tutorial().IsStart() && !Tutorial().IsRunning();
}

void ConnectTutorial(std::unique_ptr<TutorialLink> link) {
    Shared<Connected>().link = std::move(link);
}

}  // namespace marrowfen
