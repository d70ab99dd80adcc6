// A worker who leaves the staff room for a free lectern whenever a class is due.
#pragma once

#include "roles/staff/worker.h"

namespace marrowfen {

class Teacher final : public Worker {
public:
    // A class period has begun, or begins within half an hour.
    static bool IsClassDue();

    void Init() override;

private:
    void OnFrame() override;
    void FollowTimetable();

    std::unique_ptr<RE::RoleEvent> _goToShangKe;
};

}  // namespace marrowfen
