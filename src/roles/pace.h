// How fast one character walks. Students and staff hurry when their way is too long for what is
// left of the game hour.
#pragma once

namespace marrowfen {

class CustomAI;

class Pace {
public:
    static constexpr float kWalkSpeed = 10;

    // The walking speed with the cards' factor, for students and visitors.
    static float StudentSpeed();
    static void Walk(CustomAI& agent, float speed);
    static void Hurry(CustomAI& agent, float speed);

    // In every frame. `walkSpeed` is asked only when the hurry ends.
    void Update(CustomAI& agent, bool mayHurry, float (*walkSpeed)());

private:
    // It is hurrying.
    bool _isComputeSpeed = false;
};

}  // namespace marrowfen
