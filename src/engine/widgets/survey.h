// What a player can see and tap just now, for tests and tools.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/box2.h"

namespace marrowfen {

class Node;

struct SurveyedWidget {
    // Good until the end of the frame.
    Node* node = nullptr;
    // Without tags; for a control, the texts on it, joined by spaces.
    std::string text;
    // The part that shows, in pixels from the bottom left.
    Box2 box;
    bool isControl = false;
    // Whether it is a control that a tap on the middle of `box` would reach.
    bool isReachable = false;
    bool isEnabled = true;
    // A text that spills over its rectangle.
    bool overflows = false;
};

// Every visible text and control, in drawing order.
std::vector<SurveyedWidget> SurveyInterface();

}  // namespace marrowfen
