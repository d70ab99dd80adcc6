// How well a frame is drawn, and the choice of it for a window on software GL.
#pragma once

#include <algorithm>

namespace marrowfen {

// Fine has multisampled edges and softer shadows, and costs software GL over twice the time.
enum class Quality { Fast, Fine };

// Starts fine, and gives that up for the rest of the run once frames keep coming out slow.
class QualityGovernor {
public:
    Quality Current() const { return _arrears < kMostArrears ? Quality::Fine : Quality::Fast; }

    void Record(double drawingSeconds) {
        if (Current() == Quality::Fine) {
            _arrears = std::max(_arrears + (drawingSeconds > kSlowSeconds ? 1 : -1), 0);
        }
    }

private:
    // Leaves the game and the window's own copy enough of a thirtieth of a second.
    static constexpr double kSlowSeconds = 0.022;
    static constexpr int kMostArrears = 8;

    int _arrears = 0;
};

}  // namespace marrowfen
