// A building's share in the special events: where they happen, the good event's fish, and the buff.
#include <algorithm>

#include "core/constants/action_name.h"
#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/content/template.h"
#include "world/campus/building.h"
#include "world/world_links.h"

namespace marrowfen {
namespace {

// Sorts a group's children by the start of their names; others are ignored, and of several "Show"
// nodes the last one counts. A null group gives an empty result, so a building need not have any
// such points.
SEPoint PointsBelow(const Node* group) {
    SEPoint points;
    for (Node* child : group ? group->Children() : std::vector<Node*>()) {
        if (child->Name().starts_with("Point")) {
            points.eventPoints.emplace_back(child);
        } else if (child->Name().starts_with("Show")) {
            points.showPoint = child;
        }
    }
    return points;
}

std::optional<LeftUIName> BadgeOf(SpecialAwardType type) {
    if (type == SpecialAwardType::MoneyBuff) {
        return LeftUIName::MoneyBuff;
    }
    if (type == SpecialAwardType::TimeBuff) {
        return LeftUIName::SpeedBuff;
    }
    // This is a range test on the enum's order: every kind from CleanBuff to StudyBuff shares one
    // badge, so a kind inserted between them gets it too.
    if (type >= SpecialAwardType::CleanBuff && type <= SpecialAwardType::StudyBuff) {
        return LeftUIName::PropertyBuff;
    }
    return std::nullopt;
}

}  // namespace

void Building::FindSEPoints() {
    _goodSEPoint = PointsBelow(GetNode().Find("SEPoints/Good"));
    _badSEPoint = PointsBelow(GetNode().Find("SEPoints/Bad"));
}

Node* Building::GetBadSEPoint() const {
    // The empty case is settled first, so that Pick has something to draw from.
    return _badSEPoint.eventPoints.empty() ? nullptr : Rng().Pick(_badSEPoint.eventPoints).Get();
}

void Building::StartGoodSE() {
    if (!_goodSEPoint.eventPoints.empty()) {
        ShowFishAt(*Rng().Pick(_goodSEPoint.eventPoints), true);
    }
}

// Needs a showPoint among the good points, which it dereferences unchecked. A new buff replaces
// the kind and value of a running one, while the longer of the two times is kept.
void Building::StartGoodSEBuff(bool isDouble, SpecialAwardType type, float buffValue) {
    Node& fish = ShowFishAt(*_goodSEPoint.showPoint, false);
    fish.At("npc_yu").Get<Animator>().Play(Rng().Pick(ActionName::Yu_TiaoWu));

    // A buff that gives way to another must not leave its effect, or its kind taken, for ever.
    if (IsBuffed && BuffType != type) {
        SpecialEvents().RemoveBuffType(BuffType);
        // This must come before BuffType is overwritten, because ShowBuffEffect chooses the node
        // by BuffType.
        ShowBuffEffect(false);
    }
    IsBuffed = true;
    BuffType = type;
    BuffValue = buffValue;
    const int seconds = Config::SPECIAL_GOOD_BUFF_TIME * (isDouble ? 2 : 1);
    // Time is never cut short or added up. With 90 seconds left, a new buff of 60 leaves 90; with
    // 20 left, it gives 60.
    _buffTime = std::max(_buffTime, seconds);
    ShowBuffEffect(true);
    if (const std::optional<LeftUIName> badge = BadgeOf(type)) {
        EventManager::OnLeftUIShow().BroadCastEvent(*badge, seconds);
    }
    // A running countdown reads _buffTime afresh on each pass and so picks up the new time by
    // itself. A second one beside it would take off two seconds for every one that passes.
    if (!_buffCountdown.IsRunning()) {
        _buffCountdown = Start(CountBuffDown());
    }
}

void Building::EndGoodSE() {
    if (_SERole) {
        // The fish is hidden, not destroyed, so that ShowFishAt can use it again.
        _SERole->SetActive(false);
    }
    ShowBuffEffect(false);
}

// One fish serves the whole building: it is created on first use and afterwards moved from point
// to point. The mark above it is set on every call, so it does not linger from the waiting stage
// into the dance.
Node& Building::ShowFishAt(Node& point, bool withMark) {
    if (!_SERole) {
        _SERole = &Instantiate("Prefabs/SERole/DanceFish", &point);
    }
    _SERole->SetParent(&point);
    _SERole->SetLocalPosition(Vec3(0));
    _SERole->SetForward(point.Forward());
    _SERole->SetActive(true);
    _SERole->At("Gantanhao").SetActive(withMark);
    return *_SERole;
}

// Acts on the effect of the current BuffType alone. A kind without a badge has no effect, and
// nothing changes.
void Building::ShowBuffEffect(bool shown) const {
    const std::optional<LeftUIName> badge = BadgeOf(BuffType);
    if (badge == LeftUIName::MoneyBuff) {
        _FXBUFF1->SetActive(shown);
    } else if (badge == LeftUIName::SpeedBuff) {
        _FXBUFF2->SetActive(shown);
    } else if (badge) {
        _FXBUFF3->SetActive(shown);
    }
}

Routine Building::CountBuffDown() {
    while (_buffTime > 0) {
        co_await Seconds(1);
        --_buffTime;
    }
    // BuffType keeps its value after the buff ends: RemoveBuffType and EndGoodSE still need it to
    // release the kind and hide the right effect. HasBuff therefore tests IsBuffed as well.
    IsBuffed = false;
    SpecialEvents().RemoveBuffType(BuffType);
    EndGoodSE();
}

}  // namespace marrowfen
