// A component that moves the nodes below it only for the eye, such as an animator. The renderers on
// and below its node count as moving, and it is asked for the pose only when they may be on screen.
#pragma once

namespace marrowfen {

class Poser {
public:
    // Puts the nodes where they are now. Called at most once for each picture.
    virtual void ApplyPose() = 0;

protected:
    ~Poser() = default;
};

}  // namespace marrowfen
