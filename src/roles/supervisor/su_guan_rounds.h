// The supervisor's one role event, which takes her from room to room through the day.
#pragma once

#include "roles/events/role_event.h"

namespace marrowfen {

class SuGuan;

namespace RE {

class RE_SuGuan final : public RoleEvent {
public:
    // During DoNothing the supervisor acts on her own.
    enum MetaEventName { Idle, EnterRoom, DoNothing, OutRoom };

    explicit RE_SuGuan(SuGuan& suGuan);

    void OnEnter() override;
    void StopDoNothing() { MoveNextTarget(); }

private:
    int GetEndName() override { return OutRoom; }
    void MoveNextTarget() override;

    bool IsInWorkRoom() const;
    void AfterIdle();
    void AfterEnterRoom();
    void AfterDoNothing();
    // To the next bedroom of the tour, and to her own room.
    void enterSushe();
    void enterSuGuanShi();

    SuGuan& _suGuan;
};

}  // namespace RE
}  // namespace marrowfen
