// A step in which the presenter says one line. A tap completes the line and another moves on; left
// alone, it moves on by itself.
#pragma once

#include "engine/tween/tween.h"
#include "progression/tutorial/guide_base.h"

namespace marrowfen::Guide {

class DialogGuide final : public GuideBase {
public:
    // The text's key, and "Pause" or anything else.
    explicit DialogGuide(const StepData& data);

    void Input(Vec2 touchPosition) override;
    Routine StartUp() override;
    void Finish() override;

private:
    Routine Wait() override;

    std::string _text;
    bool _isPause;
    TweenHandle _textTween;
};

}  // namespace marrowfen::Guide
