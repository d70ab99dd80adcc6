// The bars that slide into the main screen when money comes or goes. They stack from the top of
// this component's node, stay a moment, leave to the left and are used again.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/events/ui_f_event_auto_release.h"
#include "engine/content/template.h"
#include "engine/tween/tween.h"
#include "engine/widgets/rect.h"

namespace marrowfen {

class EarnBars final : public UIFEventAutoRelease {
public:
    static void Describe(Fields<EarnBars>& fields);

private:
    struct EarnBarInfo {
        Ref<Rect> bar;
        TweenHandle tweenPosY;
        // It has slid in.
        bool isMoved = false;
        // The height of its place in the stack, which may change while it slides in.
        float restingY = 0;
    };

    void OnCreate() override;
    void OnShowEarnUI(float num, const std::string& des);
    EarnBarInfo& TakeBar();
    void Dismiss(EarnBarInfo& info);

    Asset<Template> EarnPrefab;
    // A deque, so that the two lists' pointers hold as it grows.
    std::deque<EarnBarInfo> _bars;
    std::deque<EarnBarInfo*> earnPool;
    // Top first.
    std::vector<EarnBarInfo*> earnList;
};

}  // namespace marrowfen
