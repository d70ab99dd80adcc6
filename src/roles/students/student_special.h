// A student's part in a bad special event: it acts at the scene until the event lets it go.
#pragma once

#include "roles/events/role_event.h"
#include "roles/events/special_scene.h"

namespace marrowfen::RE {

class RE_StudentSpecial final : public RoleEvent {
public:
    enum MetaEventName { DoNothing, OutRoom, OutSchool };

    explicit RE_StudentSpecial(Role& r);

    void OnEnter() override;

    SpecialScene SpecialBad;

private:
    int GetEndName() override;
    void MoveNextTarget() override;

    void TakePlace(size_t index);
};

}  // namespace marrowfen::RE
