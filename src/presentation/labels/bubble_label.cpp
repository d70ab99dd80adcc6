/*
 * Fits each speech into a bubble of even lines, then draws its typing and its pop from the age
 * alone.
 */
#include "presentation/labels/bubble_label.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/tween/ease.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"

namespace marrowfen {
namespace {

constexpr float kTypingSeconds = 1.5F;
constexpr float kPopSeconds = 0.2F;

}  // namespace

void BubbleLabel::Describe(Fields<BubbleLabel>& fields) {
    fields.Inherit<FloatingLabel>();
    fields.Field("text", &BubbleLabel::_text).Field("widest", &BubbleLabel::_widest);
}
MARROWFEN_COMPONENT(BubbleLabel);

void BubbleLabel::SetAni(const ObjUIParameter& request) {
    const auto& speech = request.As<DialogBubbleParameter>();
    _roomType = speech.roomType;
    _text->SetText(speech.showText);
    // Lines of about equal length, with a character to spare for where they happen to break.
    const float length = std::ceil(_text->PreferredSize().x) + 1;
    // With a widest of 100, a text 249.3 wide gives a length of 251, so 3 lines and a width of
    // about 83.7 plus one font size.
    const float lines = std::ceil(length / _widest);
    _text->GetRect().SetSize({length / lines + (lines > 1 ? _text->FontSize() : 0), 0});
}

void BubbleLabel::Show(float age) {
    _text->SetRevealed(Clamp01(age / kTypingSeconds));
    // The pop starts at half size and ends in 0.2 s, long before the typing does.
    const float pop = Eased(Ease::OutBack, Clamp01(age / kPopSeconds));
    _text->GetNode().At("..").SetLocalScale(Vec3(glm::mix(0.5F, 1.0F, pop)));
}

}  // namespace marrowfen
