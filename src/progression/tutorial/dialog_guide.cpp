/*
 * Types out one line of dialogue and ends the step after a pause for reading. StartUp shows the
 * parts of the tutorial canvas and starts the typing, then the base activates the step and runs
 * Wait. Input and Wait can each call the manager's nextStep, which calls Finish to hide the parts
 * again.
 */
#include "progression/tutorial/dialog_guide.h"

#include "core/global.h"
#include "data/config/text_manager.h"
#include "engine/text/rich_text.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_tweens.h"
#include "progression/tutorial/guide_manager.h"

namespace marrowfen::Guide {
namespace {

constexpr float kCharactersPerSecond = 16;
constexpr float kReadingSeconds = 2;

// Counts decoded characters, not bytes, so a multibyte character takes no longer than a Latin
// letter. A line of 32 characters takes 32 / 16 = 2 seconds.
float TypingSeconds(std::string_view line) {
    const size_t length = DecodeUtf8(Global::GetExcludeRichString(line)).size();
    return static_cast<float>(length) / kCharactersPerSecond;
}

}  // namespace

DialogGuide::DialogGuide(const StepData& data)
    : _text(data.at(0)), _isPause(data.at(1) == "Pause") {}

Routine DialogGuide::StartUp() {
    GuideManager& manager = GuideManager::GetInstance();
    manager.Model->SetActive(true);
    manager.Dialog->SetActive(true);
    manager.DialogText->SetText("");
    manager.IsPause = _isPause;
    const std::string line = TextManager::GetString(_text);
    _textTween = TypeOut(*manager.DialogText, line, TypingSeconds(line))
                     .ThenCall([&manager] { manager.Continue->SetActive(true); })
                     .Play(manager);
    return GuideBase::StartUp();
}

Routine DialogGuide::Wait() {
    while (_textTween.IsPlaying()) {
        co_await Seconds(kPollSeconds);
    }
    co_await Seconds(kReadingSeconds);
    // A tap during the reading pause may have ended the step already. Without this check, nextStep
    // would then end the step that follows.
    if (IsActive()) {
        GuideManager::GetInstance().nextStep();
    }
}

void DialogGuide::Input(Vec2 /*touchPosition*/) {
    if (_textTween.IsPlaying()) {
        _textTween.Complete();
    } else {
        GuideManager::GetInstance().nextStep();
    }
}

void DialogGuide::Finish() {
    GuideBase::Finish();
    GuideManager& manager = GuideManager::GetInstance();
    manager.Model->SetActive(false);
    manager.Dialog->SetActive(false);
    // StartUp does not hide this sign, so it would otherwise show from the start of the next line.
    manager.Continue->SetActive(false);
    manager.IsPause = false;
}

}  // namespace marrowfen::Guide
