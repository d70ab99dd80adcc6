// Performing an action with its clip, props and sound: that of the target point, or a given one.
#pragma once

#include "core/world_uid.h"
#include "presentation/audio_manager.h"
#include "roles/fsm/fsm_state.h"

namespace marrowfen {

class Item;
struct ActionConfig;

namespace FSM {

class WorkState final : public FSMState {
public:
    using FSMState::FSMState;

    void onEnter(StateRequest request) override;
    void onExit(StateName next) override;

private:
    void StartSound();
    void EndSound();
    void ShowPropsAfter(const Item& item) const;
    void ShowPrivacy(const Item& item, bool isOn) const;

    Uid _workItemUid = 0;
    bool _isItem = false;
    const ActionConfig* _actionConfig = nullptr;
    AudioManager::Sound _source;
};

}  // namespace FSM
}  // namespace marrowfen
