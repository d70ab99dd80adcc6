// A student's five needs, from 0 to 200, and the states that follow from them. A plain value.
#pragma once

#include <optional>
#include <vector>

#include "core/constants/config.h"
#include "core/constants/kinds.h"

namespace marrowfen {

// The need that an event's award acts on; none for an award of another kind.
std::optional<StudentPropertyName> NeedOf(SpecialAwardType award);

struct StudentProperty {
    // Takes as many values as the list has, in the order of the needs.
    void SetProperty(const std::vector<float>& values);
    std::vector<float> ToArray() const { return {Clean, Satiety, Mood, Health, Study}; }
    // 0 for a name that is no need.
    float GetPropertyValue(StudentPropertyName name) const;
    // Of the four that fall with time; the earlier one on a tie.
    StudentPropertyName GetMin() const;
    StudentPropertyName GetMax() const;

    // The states that the needs give now.
    std::vector<Buff> Buffs() const;
    // A gain is a tenth greater for each good state held, and a tenth smaller for each bad one.
    void Add(StudentPropertyName name, float value, const std::vector<Buff>& held);
    void LoseAnHour(const std::vector<Buff>& held);

    float Clean = Config::STUDENT_PORPERTY_INIT;
    float Satiety = Config::STUDENT_PORPERTY_INIT;
    float Mood = Config::STUDENT_PORPERTY_INIT;
    float Health = Config::STUDENT_PORPERTY_INIT;
    float Study = 0;
};

}  // namespace marrowfen
