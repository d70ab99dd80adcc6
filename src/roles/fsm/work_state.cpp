/*
 * Plays one action from entry to exit: it finds the action's row, shows the props, starts the clip
 * and the sound, and settles props and sound when asked to leave. The row comes from the target
 * item's point or, for a given id, from the action table. Item point and row are kept from entry
 * for the exit to use.
 */
#include "roles/fsm/work_state.h"

#include "data/config/game_config_manager.h"
#include "engine/base/log.h"
#include "engine/base/text_util.h"
#include "roles/students/student.h"
#include "world/game_manager.h"

namespace marrowfen::FSM {
namespace {

// The values of an action's soundPos.
enum SoundCue { kOnEntering, kLooping, kPreparedOnly, kOnLeaving };

}  // namespace

void WorkState::onEnter(StateRequest request) {
    // Read first, because the request is moved away below.
    const int actionID = request.actionID;
    RoleObjName = request.objName;
    FSMState::onEnter(std::move(request));
    // The target may have changed by the time the exit runs, which must still find this item
    // point.
    _workItemUid = _role.TargetUid;
    _isItem = actionID == StateRequest::kItemAction;
    if (_isItem) {
        Item& item = GameManager::GetInstance().GetItem(_workItemUid);
        const Node& actPoint = *item.PointOf(_workItemUid).actPoint;
        _actionConfig = &item.GetActionConifg(actPoint);
        RoleObjName = item.GetWorkingObj(actPoint);
        ShowPrivacy(item, true);
    } else {
        _actionConfig = &GameConfigManager::instance().ActionConfig().at(actionID);
    }
    _role.SetObjectShow(RoleObjName);
    _role.PlayAni(_actionConfig->aniName);
    StartSound();
}

void WorkState::onExit(StateName next) {
    const bool wasExiting = IsExiting();
    FSMState::onExit(next);
    // A second request may come while a one-shot clip plays out. The base has then noted the new
    // next state, but props and sound must be handled once.
    if (wasExiting) {
        return;
    }
    if (_isItem) {
        const Item& item = GameManager::GetInstance().GetItem(_workItemUid);
        ShowPropsAfter(item);
        ShowPrivacy(item, false);
    }
    EndSound();
}

void WorkState::StartSound() {
    const auto sound = ParseEnum<AudioManager::SoundName>(_actionConfig->sound);
    if (!sound) {
        return;
    }
    const int cue = _actionConfig->soundPos;
    AudioManager& audio = AudioManager::GetInstance();
    _source = audio.PreLoadSound(*sound, _role.GetNode(), cue == kLooping, true);
    if (cue == kOnEntering || cue == kLooping) {
        audio.PlaySound(_source);
    }
}

void WorkState::EndSound() {
    const AudioManager::Sound sound = std::exchange(_source, {});
    // A sound started on entry is left to play out; a loop is stopped, and a leaving sound starts
    // now.
    if (!sound || _actionConfig->soundPos == kOnEntering) {
        return;
    }
    AudioManager& audio = AudioManager::GetInstance();
    _actionConfig->soundPos == kOnLeaving ? audio.PlaySound(sound) : audio.StopSound(sound);
}

void WorkState::ShowPropsAfter(const Item& item) const {
    const Node& actPoint = *GameManager::GetInstance().GetPoint(_workItemUid).actPoint;
    const std::vector<std::string> byLevel = Split(item.GetAfterObj(actPoint), '|');
    const int count = static_cast<int>(byLevel.size());
    if (count > 1 && item.Lv > count) {
        Log::Error("该物品道具显示数量与等级不一致, 查看Item表:{}", EnumName(item.id));
    }
    // The level is cut to the lists there are: at level 3 with two lists the index is clamp(3, 1,
    // 2) - 1 = 1, the second one. A single list serves every level.
    _role.SetObjectShow(byLevel.at(static_cast<size_t>(glm::clamp(item.Lv, 1, count) - 1)));
}

void WorkState::ShowPrivacy(const Item& item, bool isOn) const {
    auto* student = dynamic_cast<Student*>(&_role);
    if (!student) {
        return;
    }
    if (item.id == ItemID::MaTong || item.id == ItemID::MaTong_Nan ||
        item.id == ItemID::MaTong_Nv) {
        isOn ? student->StartLianHong() : student->EndLianHong();
    } else if (item.id == ItemID::LinYu) {
        isOn ? student->StartTuoYiFu() : student->EndTuoYiFu();
    }
}

}  // namespace marrowfen::FSM
