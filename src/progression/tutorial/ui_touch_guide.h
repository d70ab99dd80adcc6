// A step that asks for a tap on a control of the master canvas. It first waits for the control to
// show, and skips itself when that does not happen, so that no player is ever locked in.
#pragma once

#include "engine/scene/node.h"
#include "progression/tutorial/touch_guide.h"

namespace marrowfen::Guide {

// A Static target is at a path; a Dynamic one is in a numbered row of the list at that path.
enum class UIPathType { Default, Dynamic, Static };
// The component that the tap operates.
enum class UICommentType { Default, UIToggle, UIButton, UILvUpPanelCtrl };

class UITouchGuide final : public TouchGuide {
public:
    // "UI", the path type, the comment type, the panel's name and the path below it; then a delay
    // in seconds, or a row's index and the path below that.
    explicit UITouchGuide(const StepData& data);

    Routine StartUp() override;

private:
    static bool checkIsVisible(const Node* ui);
    Node* FindParent() const;
    Node* FindTarget() const;
    void setTouch();

    Box2 TargetBox() const override;
    bool IsWithinRange(Vec2 touchPosition) const override;
    void trigger() override;

    UIPathType _uiPathType;
    UICommentType _uiCommentType;
    std::string _parentName;
    std::string _path;
    int _childIdx = 0;
    std::string _childPath;
    float _delayTime = 0;
    Ref<Node> _targetUI;
};

}  // namespace marrowfen::Guide
