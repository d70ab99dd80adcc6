/*
 * Fills the special-event pop-up from one DialogInfoDomain and passes its two button clicks on to
 * SpecialEventManager. The click handlers are attached once, in OnCreate, while Init may run again
 * for each step of an event, so it sets or hides whatever an earlier step left behind. ShowAward
 * fills in the value, cuts the text at its icon mark and then narrows the pieces if together they
 * are too wide.
 */
#include "progression/events/dialog.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/widgets/popup.h"
#include "progression/events/special_event_manager.h"

namespace marrowfen {
namespace {

// The places in the pop-up's lists.
enum : size_t { kTitleLabel, kStoryLabel, kAwardLabel };
enum : size_t { kOkButton, kAdvertButton };

constexpr float kWidestAward = 450;
constexpr float kTallestIcon = 60;
// An icon taller than 60 is set to 50, while one of exactly 60 stays as it is. The width is kept.
constexpr float kLoweredIcon = 50;

// Keeps empty pieces, so there is one part more than there are marks: "{img} x2" cut at "{img}"
// gives "" and " x2". The mark must not be empty, as it would match at 0 without end.
std::vector<std::string> SplitAt(std::string_view text, std::string_view mark) {
    std::vector<std::string> parts;
    for (size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + mark.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string Filled(std::string_view text, float value) {
    std::string filled;
    const std::vector<std::string> parts = SplitAt(text, "{value}");
    for (const std::string& part : parts) {
        // Compares addresses, not texts, to find the last part, since an earlier part may read the
        // same. Text without the mark comes back unchanged.
        filled += &part == &parts.back() ? part : part + OneDecimal(value);
    }
    return filled;
}

void ShowWords(Node& node, const std::string& words) {
    node.SetActive(!words.empty());
    node.Get<Text>().SetText(words);
    Rect& rect = node.Get<Rect>();
    // Measured after SetText, because the preferred width follows the new words.
    rect.SetSize({node.Get<Text>().PreferredSize().x, rect.OwnSize().y});
}

void ShowIcon(Node& node, const Asset<Sprite>& sprite) {
    node.SetActive(true);
    node.Get<Image>().SetSprite(sprite);
    // The native size comes first, so that the height test sees this sprite and not the size left
    // by the one before.
    node.Get<Image>().SetNativeSize();
    Rect& rect = node.Get<Rect>();
    if (rect.OwnSize().y > kTallestIcon) {
        rect.SetSize({rect.OwnSize().x, kLoweredIcon});
    }
}

// Scales widths and leaves heights alone: parts of 300, 60 and 240 make 600, so each is multiplied
// by 0.75 and they come to 450.
void SqueezeToFit(const Rect& line) {
    float width = 0;
    for (const Rect* part : line.ChildRects()) {
        width += part->OwnSize().x;
    }
    if (width > kWidestAward) {
        for (Rect* part : line.ChildRects()) {
            part->SetSize(part->OwnSize() * Vec2(kWidestAward / width, 1));
        }
    }
}

}  // namespace

void Dialog::AwardIcon::Describe(Fields<AwardIcon>& fields) {
    fields.Field("type", &AwardIcon::type).Field("sprite", &AwardIcon::sprite);
}

void Dialog::Describe(Fields<Dialog>& fields) {
    fields.Field("icons", &Dialog::icons);
}
MARROWFEN_COMPONENT(Dialog);

void Dialog::OnCreate() {
    Popup& popup = GetNode().Get<Popup>();
    popup.buttons.at(kOkButton)->onClick.Add(
        *this, [&popup] { SpecialEventManager::instance().OkCallBack(popup); });
    popup.buttons.at(kAdvertButton)->onClick.Add(*this, [&popup] {
        SpecialEventManager::instance().AdCallBack(popup);
    });
    EventManager::OnResetUI().AddEventHandler(this, &Dialog::Dismiss);
}

// A campus change drops the event, and so its dialog if that was waiting for its turn.
void Dialog::Dismiss() {
    GetNode().Get<Popup>().Hide(true);
}

void Dialog::Init(const DialogInfoDomain& domain) {
    const Popup& popup = GetNode().Get<Popup>();
    popup.labels.at(kTitleLabel)->SetText(domain.title);
    popup.labels.at(kStoryLabel)->SetText(domain.des);
    popup.images.at(0)->LoadSprite(fmt::format("Image/SpecialImage/banner_{}", domain.imageId));
    popup.buttons.at(kOkButton)->SetLabel(domain.okBtnText);
    popup.buttons.at(kAdvertButton)->SetLabel(domain.adBtnText);
    // adType is the number of the step, so the advert button is hidden for Normal, which is 0, and
    // shown for Success and Fail.
    popup.buttons.at(kAdvertButton)->GetNode().SetActive(domain.adType != 0);
    ShowAward(popup.labels.at(kAwardLabel)->GetNode(), domain);
}

void Dialog::ShowAward(Node& line, const DialogInfoDomain& domain) const {
    line.SetActive(!domain.awardDes.empty());
    // Without this the icon and second text of an earlier step would stay when the new text has no
    // "{img}".
    for (Node* part : line.Children()) {
        part->SetActive(false);
    }
    // Filled in before the cut, so "{value}" may stand on either side of the icon.
    const std::string text = Filled(domain.awardDes, domain.awardValue);
    const std::vector<std::string> words = SplitAt(text, "{img}");
    // More than two parts means more than one "{img}", and the line has a single icon node. The
    // parts then stay hidden.
    if (words.size() > 2) {
        Log::Error("奖励dialog 字符串好像出现问题了：{}", text);
        return;
    }
    ShowWords(line.At("text1"), words[0]);
    if (words.size() == 2) {
        ShowIcon(line.At("img"), SpriteOf(domain.awardType));
        ShowWords(line.At("text2"), words[1]);
    }
    SqueezeToFit(line.Get<Rect>());
}

// The first entry of the type wins. It is asked for only when the text holds "{img}", so a type
// without an icon is accepted while its text shows none.
const Asset<Sprite>& Dialog::SpriteOf(SpecialAwardType type) const {
    const auto icon = std::ranges::find(icons, type, &AwardIcon::type);
    if (icon == icons.end()) {
        Fail("the dialog has no icon for {}", EnumName(type));
    }
    return icon->sprite;
}

}  // namespace marrowfen
