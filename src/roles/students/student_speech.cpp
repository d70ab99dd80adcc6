// What a student says in its speech bubbles.
#include <optional>

#include "core/events/event_manager.h"
#include "core/events/obj_ui_parameter.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "engine/base/log.h"
#include "roles/students/student.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

// From 40 up to kLowNeed the milder complaints are used, below 40 the stronger ones.
constexpr float kVeryLowNeed = 40;
// In seconds. Needs fall on the hour, so a random delay keeps a crowd from speaking all at once.
constexpr float kLongestHesitation = 1;

struct Remark {
    // Points into the configuration table, which must outlive the remark.
    const DialogBubbleConfig* row;
    std::string text;
};

// With no kind of room, the row of the type's default lines.
const DialogBubbleConfig* FindRow(DialogBubbleType type, std::optional<RoomType> room) {
    for (const DialogBubbleConfig& row : GameConfigManager::instance().DialogBubbleConfig()) {
        // The first matching row wins. A negative room type marks the default lines.
        if (row.id == type && (room ? row.roomType == *room : ToInt(row.roomType) < 0)) {
            return &row;
        }
    }
    return nullptr;
}

void ReplaceAll(std::string& text, char mark, const std::string& with) {
    for (size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + with.size())) {
        text.replace(at, 1, with);
    }
}

// Names the item that most needs the player's attention: "@" is its name and "#" what to do.
std::optional<Remark> RemarkOnRoom(DialogBubbleType type, const Room& room) {
    const auto* row = FindRow(type, GameConfigManager::instance().GetRoomType(room.id));
    const Item* item = row ? GameManager::GetRoomMinLevelItem(room, ToInt(row->propId)) : nullptr;
    // With no row for this kind of room, no item, or an item at its highest level, there is
    // nothing to urge, and the caller falls back to the default lines.
    if (!item || GameManager::ItemIsMaxLv(*item)) {
        return std::nullopt;
    }
    std::string text = Rng().Pick(row->dialogStrings);
    if (text.find('@') != std::string::npos) {
        // Must come before "@" is replaced: the colour tag put in there contains a "#", which
        // would otherwise be replaced as well.
        ReplaceAll(text, '#', item->Lv != 0 ? "升级" : "建造");
        ReplaceAll(text, '@',
                   "<color=#ff0000>" + TextManager::GetString(item->Row().name) + "</color>");
    }
    return Remark{row, std::move(text)};
}

std::optional<Remark> DefaultRemark(DialogBubbleType type) {
    if (const DialogBubbleConfig* row = FindRow(type, std::nullopt)) {
        return Remark{row, Rng().Pick(row->dialogStrings)};
    }
    Log::Error("ID {} 在表中没有找到roomType = -1 的值", EnumName(type));
    return std::nullopt;
}

}  // namespace

void Student::ShowDialogBubble(DialogBubbleType type) {
    std::optional<Remark> remark;
    // TargetUid may also be an item's, and then no room can be looked up by it.
    if (IsInRoom && Global::IsRoom(TargetUid)) {
        remark = RemarkOnRoom(type, GameManager::GetInstance().GetRoom(TargetUid));
    }
    if (!remark) {
        remark = DefaultRemark(type);
    }
    // The row sets how often it is spoken: 100 lets every roll through, 30 about three in ten. A
    // remark that fails the roll is dropped, with no second try.
    if (remark && static_cast<float>(Rng().Range(0, 100)) <= remark->row->probit) {
        EventManager::OnShowObjUI().BroadCastEvent(
            GetNode(), DialogBubbleParameter(Config::DIALOG_SHOW_DURATION, std::move(remark->text),
                                             ToInt(remark->row->roomType)));
    }
}

void Student::CheckStateToShowDialog() {
    // Collapsed mood is mentioned before collapsed health, and both at once instead of after a
    // hesitation.
    if (property.Mood == 0) {
        ShowDialogBubble(DialogBubbleType::MoodWorst);
    } else if (property.Health == 0) {
        ShowDialogBubble(DialogBubbleType::HealthWorst);
    } else {
        After(Rng().Range(0.0F, kLongestHesitation), [this] { ComplainOfLowestNeed(); });
    }
}

void Student::ComplainOfLowestNeed() {
    // Read again after the delay, since the needs may have changed in the meantime.
    const StudentPropertyName lowest = property.GetMin();
    const float value = property.GetPropertyValue(lowest);
    // Nothing is said here for a need at exactly 0.
    if (value > 0 && value < kLowNeed) {
        // Both sets of complaints are in the order of the needs.
        const DialogBubbleType first =
            value < kVeryLowNeed ? DialogBubbleType::CleanWorse : DialogBubbleType::CleanBad;
        // A mood of 30 gives CleanWorse plus 2, the line for mood; at 70 it would be CleanBad plus
        // 2.
        ShowDialogBubble(static_cast<DialogBubbleType>(ToInt(first) + ToInt(lowest)));
    }
}

}  // namespace marrowfen
