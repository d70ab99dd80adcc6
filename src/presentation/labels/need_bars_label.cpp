/*
 * Fills a bar for each need in the request while the action lasts, holds the bars a moment, then
 * hides them and floats up each gain in turn. SetAni turns the request into rows, and Show works
 * out from the label's age which stage it is in. IsOver has to allow for the same stages as Show,
 * or the last gains would be cut off.
 */
#include "presentation/labels/need_bars_label.h"

#include "core/number_text.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/rect.h"

namespace marrowfen {
namespace {

constexpr float kRise = 30;

}  // namespace

void NeedBarsLabel::Describe(Fields<NeedBarsLabel>& fields) {
    fields.Inherit<FloatingLabel>();
    fields.Field("bars", &NeedBarsLabel::_bars).Field("earnGroup", &NeedBarsLabel::_earnGroup);
}
MARROWFEN_COMPONENT(NeedBarsLabel);

void NeedBarsLabel::SetAni(const ObjUIParameter& request) {
    _duration = request.Duration;
    // It points into _rows, which is rebuilt below. A stale pointer could equal the address of a
    // new row, and ShowGain would then skip that row.
    _shownGain = nullptr;
    _earnGroup->GetNode().SetActive(false);
    _bars->SetActive(true);
    for (const Row& row : std::exchange(_rows, {})) {
        row.node->SetActive(false);
    }
    for (const auto& need : request.As<PropertyProgressParameter>().PropertyDomains) {
        const std::string name = ChildName(need.name) + "Progress";
        Node* node = _bars->Find(name);
        // A need without a bar gets no row, so it takes no turn among the gains either.
        if (!node) {
            Log::Error("the need bars have no child \"{}\"", name);
            continue;
        }
        const auto share = [&need](float value) {
            // In a range of 0 to 200, a value of 50 gives 0.25.
            return (value - need.minValue) / (need.maxValue - need.minValue);
        };
        node->SetActive(true);
        node->At("targetProgress").Get<ProgressBar>().SetValueAtOnce(share(need.targetValue));
        _rows.push_back({node, &node->Get<ProgressBar>(), share(need.curValue),
                         share(need.targetValue), need.targetValue - need.curValue});
    }
}

bool NeedBarsLabel::IsOver(float age, float duration) const {
    return age >= duration + kLinger + kFloatSeconds * static_cast<float>(_rows.size());
}

void NeedBarsLabel::Show(float age) {
    const float sinceBars = age - _duration - kLinger;
    if (sinceBars < 0) {
        for (const Row& row : _rows) {
            // A duration of 0 gives 1 at once, without a division.
            row.bar->SetValueAtOnce(Lerp(row.from, row.to, age < _duration ? age / _duration : 1));
        }
    } else if (const auto turn = static_cast<size_t>(sinceBars / kFloatSeconds);
               turn < _rows.size()) {
        ShowGain(_rows[turn]);
        FloatUp(*_earnGroup, kRise, sinceBars - kFloatSeconds * static_cast<float>(turn));
    }
}

void NeedBarsLabel::ShowGain(const Row& row) {
    // Show calls this on each frame of a turn; the widgets are written only when the row changes.
    if (std::exchange(_shownGain, &row) == &row) {
        return;
    }
    _bars->SetActive(false);
    Node& group = _earnGroup->GetNode();
    group.SetActive(true);
    group.At("Image").Get<Image>().SetSprite(row.node->At("icon").Get<Image>().GetSprite());
    auto& text = group.At("Text").Get<Text>();
    text.SetText(fmt::format("{}{}", row.gain > 0 ? "+" : "", RoundToInt(row.gain)));
    text.SetColor(row.node->At("bar").Get<Image>().GetColor());
}

}  // namespace marrowfen
