// A student's visit to a room: it also registers, sleeps and studies, and gains needs by its uses.
#pragma once

#include "roles/events/room_visit.h"

namespace marrowfen {

class Student;

namespace RE {

class RE_StudentRoutine final : public RoomVisit {
public:
    explicit RE_StudentRoutine(Student& student);

private:
    void RoleActionCondition() override;
    void MoveNextTarget() override;
    Room* GetRoom() const override;
    void OnNowhereToGo() override { OnExit(); }
    void OnQueueTooLong() override;
    void showHeadUI(float checkTime) override;
    void addValue() override;
    void endUseItem() override;

    bool GoToBed();
    void Sleep();
    void Study();
    std::vector<Uid> LessonItems() const;

    Student& _student;
};

}  // namespace RE
}  // namespace marrowfen
