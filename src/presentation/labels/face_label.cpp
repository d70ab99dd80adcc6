/*
 * Picks a face by how low the need is, then turns the card between face and need icon until the
 * need has recovered. SetAni must come before Show and IsOver, which use what it stored.
 */
#include "presentation/labels/face_label.h"

#include <cmath>

#include "engine/content/fields.h"

namespace marrowfen {
namespace {

constexpr float kSadBelow = 40;
constexpr float kAngryBelow = 100;

// Each side turns in, swells twice and turns out.
constexpr float kTurnSeconds = 0.2F;
constexpr float kSwellSeconds = 1;
constexpr float kSideSeconds = 2 * kTurnSeconds + 2 * kSwellSeconds;
constexpr float kSwelling = 0.4F;
// Edge-on, but never with no width at all.
constexpr float kThinnest = 0.02F;

}  // namespace

void FaceLabel::Describe(Fields<FaceLabel>& fields) {
    fields.Inherit<FloatingLabel>();
    fields.Field("card", &FaceLabel::_card);
}
MARROWFEN_COMPONENT(FaceLabel);

void FaceLabel::SetAni(const ObjUIParameter& request) {
    const auto& expression = request.As<ExpressionParameter>();
    // The label is reused, so what the last request showed is hidden first; both are null before
    // the first.
    for (const Ref<Node>& side : {_face, _needIcon}) {
        if (side) {
            side->SetActive(false);
        }
    }
    _needValue = expression.needValue;
    // A need of 35 is sad and ends at 40; one of 60 is angry and ends at 100.
    _moodLevel = _needValue() < kSadBelow ? MoodLevel::Sad : MoodLevel::Angry;
    _face = &_card->At(_moodLevel == MoodLevel::Sad ? "sad" : "angry");
    _needIcon = &_card->At("propertyGroup").At(ChildName(expression.propertyName));
}

bool FaceLabel::isAniShow() const {
    return _needValue() < (_moodLevel == MoodLevel::Sad ? kSadBelow : kAngryBelow);
}

void FaceLabel::Show(float age) {
    const bool showsFace = std::fmod(age, 2 * kSideSeconds) < kSideSeconds;
    _face->SetActive(showsFace);
    _needIcon->SetActive(!showsFace);

    const float time = std::fmod(age, kSideSeconds);
    const float turned = Clamp01(std::min(time, kSideSeconds - time) / kTurnSeconds);
    // Squaring the sine makes two equal swells, at 0.7 s and 1.7 s of the 2.4 s side, each
    // reaching 1.4.
    const float swell = turned < 1 ? 0 : std::sin(kPi * (time - kTurnSeconds) / kSwellSeconds);
    const float size = 1 + kSwelling * swell * swell;
    _card->SetLocalScale({size * std::max(std::sin(turned * kPi / 2), kThinnest), size, 1});
}

}  // namespace marrowfen
