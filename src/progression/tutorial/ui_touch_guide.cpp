/*
 * Polls the master canvas for a panel and a control in it, and brings in the finger only when both
 * are visible. The constructor reads the row; StartUp waits, searches through FindParent and
 * FindTarget, and either gives up and moves the guide on or stores the target with setTouch. The
 * target box and the range check read that stored node, so setTouch has to run before them.
 */
#include "progression/tutorial/ui_touch_guide.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/text_util.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/toggle.h"
#include "presentation/panel_bases.h"
#include "progression/tutorial/guide_manager.h"

namespace marrowfen::Guide {
namespace {

// For the panel, and as many again for the control in it.
constexpr int kMostTries = 30;
constexpr size_t kEntriesWithRow = 7;

}  // namespace

UITouchGuide::UITouchGuide(const StepData& data)
    : _uiPathType(ParseEnum<UIPathType>(data.at(1)).value_or(UIPathType::Default)),
      _uiCommentType(ParseEnum<UICommentType>(data.at(2)).value_or(UICommentType::Default)),
      _parentName(data.at(3)),
      _path(data.at(4)) {
    // Seven entries end in a row index and a path below that row, and leave the delay at 0; with
    // any other count entry 5 is read as the delay.
    if (data.size() == kEntriesWithRow) {
        _childIdx = Parse<int>(data.at(5));
        _childPath = data.at(6);
    } else {
        _delayTime = Parse<float>(data.at(5));
    }
}

Routine UITouchGuide::StartUp() {
    Log::Debug("暂时没找到:_targetUI");
    co_await Seconds(_delayTime);
    const std::string_view pathType = EnumName(_uiPathType);
    const std::string name = _uiPathType == UIPathType::Dynamic ? _childPath : _parentName + _path;
    int parentTries = 0;
    int targetTries = 0;
    // Both nodes are looked up again on each pass, so a panel or row that appears during the wait
    // is found.
    while (!checkIsVisible(FindParent()) || !checkIsVisible(FindTarget())) {
        if (checkIsVisible(FindParent())) {
            ++targetTries;
            Log::Debug("{} targetUI暂时没找到:{}", pathType, name);
        } else {
            ++parentTries;
            Log::Debug("{} parentUI暂时没找到:{}", pathType, _parentName);
        }
        // Each pass raises just one of the two counts, so the wait ends after 59 failed passes at
        // the latest: 29 of each kind and one more.
        if (parentTries == kMostTries || targetTries == kMostTries) {
            Log::Warning("The tutorial gave up on {}{}", _parentName, _path);
            GuideManager::GetInstance().nextStep();
            co_return;
        }
        co_await Seconds(kPollSeconds);
    }
    // This comes before TouchGuide::StartUp because the callback handed to the finger there reads
    // _targetUI.
    setTouch();
    Routine point = TouchGuide::StartUp();
    co_await point;
}

void UITouchGuide::setTouch() {
    _targetUI = FindTarget();
    Log::Info("设置touch屏幕位置:({}, {})", targetScreenPos().x, targetScreenPos().y);
}

// Null counts as hidden. A Panel answers before a Control does, and a node with neither is visible
// as soon as it exists.
bool UITouchGuide::checkIsVisible(const Node* ui) {
    if (!ui) {
        return false;
    }
    if (const auto* panel = ui->TryGet<Panel>()) {
        return panel->IsVisible();
    }
    const auto* control = ui->TryGet<Control>();
    return !control || control->IsActive();
}

Node* UITouchGuide::FindParent() const {
    return Canvas::Master()->GetNode().Find(_parentName);
}

Node* UITouchGuide::FindTarget() const {
    // The two strings are joined without a separator, so _path must bring its own.
    Node* node = Canvas::Master()->GetNode().Find(_parentName + _path);
    if (_uiPathType == UIPathType::Static) {
        return node;
    }
    // An index of 3 needs at least four children. The Default path type finds nothing, so a row
    // whose type could not be parsed waits and is then skipped.
    if (_uiPathType != UIPathType::Dynamic || !node || node->ChildCount() <= _childIdx) {
        return nullptr;
    }
    Node& row = node->Child(_childIdx);
    return _childPath.empty() ? &row : row.Find(_childPath);
}

Box2 UITouchGuide::TargetBox() const {
    return _targetUI->Get<Rect>().ScreenBox();
}

bool UITouchGuide::IsWithinRange(Vec2 touchPosition) const {
    // The radius is the longer side, measured from the centre: a 200 by 80 pixel button accepts
    // taps less than 200 pixels from its middle, some of them well outside its edges.
    const Vec2 size = TargetBox().Size();
    const float targetTouchRange = glm::max(size.x, size.y);
    return glm::distance(touchPosition, targetScreenPos()) < targetTouchRange;
}

void UITouchGuide::trigger() {
    switch (_uiCommentType) {
        case UICommentType::UIToggle:
            _targetUI->Get<Toggle>().Click();
            // Whichever way the click flips the toggle, it ends up on.
            _targetUI->Get<Toggle>().SetOn(true);
            break;
        case UICommentType::UIButton: _targetUI->Get<Button>().Click(); break;
        case UICommentType::UILvUpPanelCtrl:
            FindParent()->Get<UIDrawerCtrlBase>().Hide(false);
            break;
        case UICommentType::Default: break;
    }
}

}  // namespace marrowfen::Guide
