// The steps in which the camera goes to a room, or follows the first student, while the player
// watches.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "progression/tutorial/room_address.h"

namespace marrowfen {
class Student;
}

namespace marrowfen::Guide {

enum class FollowTargetType { Default, Student, Room };

// Ends when the camera has arrived.
class RoomFollowGuide final : public GuideBase {
public:
    explicit RoomFollowGuide(const StepData& data);

    Routine StartUp() override;

private:
    Routine Wait() override;

    RoomAddress _room;
    // The camera size of a step that stands back to show more than the room.
    std::optional<float> _viewSize;
};

// Brings in a student if there is none, and ends when the student has got that far.
class StudentFollowGuide final : public GuideBase {
public:
    enum class StudentTarget {
        Null,
        BaoDao,      // stands at the registration desk
        ZhuCe,       // is registered
        JinRuSuShe,  // has entered the dormitory
    };

    explicit StudentFollowGuide(const StepData& data);

    Routine StartUp() override;
    void Finish() override;

private:
    Routine Wait() override;
    bool HasArrived() const;

    StudentTarget _studentTarget = StudentTarget::Null;
    Ref<Student> _student;
};

}  // namespace marrowfen::Guide
