// Tweens of the interface, to chain and play like any other. Each leaves a destroyed widget alone.
#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace marrowfen {

class ProgressBar;
class Rect;
class Text;

// The anchored position, or one part of it.
Tween Slide(Rect& rect, Vec2 position, float seconds);
Tween SlideX(Rect& rect, float x, float seconds);
Tween SlideY(Rect& rect, float y, float seconds);
Tween FillTo(ProgressBar& bar, float value, float seconds);
// Shows `content` one character after another at an even pace, tags kept.
Tween TypeOut(Text& text, std::string content, float seconds);

}  // namespace marrowfen
