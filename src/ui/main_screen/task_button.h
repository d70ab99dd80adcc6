// The main screen's task button. It shows the open task that matters most; a tap claims that task's
// reward, or leads the player to where it can be worked on.
#pragma once

#include <vector>

#include "core/events/ui_f_event_auto_release.h"
#include "engine/widgets/button.h"

namespace marrowfen {

struct TaskConfig;
struct TaskData;

class TaskButton final : public UIFEventAutoRelease {
public:
    static void Describe(Fields<TaskButton>& fields);

    // Of the open tasks, which may not be empty: the first that can be claimed, else the first that
    // the player can do something about now.
    static TaskData MostRelevant(const std::vector<TaskData>& tasks);

private:
    enum Line : size_t { kTitle, kDescription, kProgress, kAward };

    void OnCreate() override;
    void OnRefreshTaskUI();
    void ShowClaim(const TaskConfig& config);
    void ShowProgress(const TaskConfig& config, int progress);

    Ref<Button> leftTaskButton;
    // Shown while there is something to claim.
    Ref<Node> _claimMark;
    // By Line. The award's parent begins with the icons of money and of diamonds.
    std::vector<Ref<Text>> taskUITexts;
};

}  // namespace marrowfen
