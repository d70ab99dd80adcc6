// The controller of the pop-up "Schedule": the campus's timetable, under a header that follows what
// the students are doing now. It lasts for the run, and reads the timetable at each campus start.
#pragma once

#include <string>
#include <vector>

#include "core/constants/kinds.h"
#include "core/events/ui_f_event_auto_release.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/scroll_view.h"
#include "presentation/row_list.h"
#include "world/clock/timeline.h"

namespace marrowfen {

class Schedule final : public UIFEventAutoRelease {
public:
    // One business period of an activity; `name` and `des` are text keys.
    struct ItemDomain {
        ScheduleType id{};
        std::string name;
        std::string des;
        Timeline timeline;
    };

    static void Describe(Fields<Schedule>& fields);

private:
    void OnCreate() override;
    void ResetUI();
    void OnShow();
    void Close() const { _popup->Hide(); }

    Routine updateUI();
    void ShowNow();
    void ShowProgress(Timeline period, int hour, int minute) const;

    Ref<Text> TitleText;
    Ref<Text> TimeText;
    Ref<ProgressBar> _timeBar;
    // The header's copy of the current row.
    Ref<Node> CurTargetScheduleItem;
    Ref<marrowfen::ScrollView> ScrollView;
    std::vector<ItemDomain> _domains;
    RowList _items;
    Ref<Popup> _popup;
    RoutineHandle _updates;
};

}  // namespace marrowfen
