/*
 * Describes the running game as plain structs and JSON. State gathers the summary that answers
 * most commands, while the interface and the targets are listed afresh on each call and the Find
 * functions search those lists. Interface positions are turned into window pixels from the top
 * left, the form in which the driver takes its taps. The one thing kept between calls is the list
 * of characters seen, which gives them their numbers.
 */
#include "drive/observe.h"

#include <algorithm>

#include "app/load_ctrl.h"
#include "core/global.h"
#include "core/tutorial_link.h"
#include "data/game_data_manager.h"
#include "drive/driver.h"
#include "engine/base/enum_names.h"
#include "engine/widgets/drawer.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/survey.h"
#include "progression/tutorial/guide_manager.h"
#include "roles/role.h"
#include "world/clock/time_manager.h"

namespace marrowfen::Observe {
namespace {

// The slash put before both sides makes whole names match: "Button" fits "Menu/Button" but not
// "Menu/CloseButton", and a path also fits itself.
bool PathEndsIn(const std::string& path, std::string_view end) {
    return ("/" + path).ends_with(fmt::format("/{}", end));
}

// Each character keeps the number it got when it was first seen.
struct SeenRoles {
    // Entries are only ever added, as a place in the list is the number: taking one out would
    // renumber those after it.
    std::vector<Ref<Role>> inOrder;
};

int IdOf(Role& role) {
    std::vector<Ref<Role>>& seen = Shared<SeenRoles>().inOrder;
    // A newcomer gives the list's size as its index, which is the place it is then added at. The
    // first character gets 1, not 0.
    const auto index = std::find(seen.begin(), seen.end(), &role) - seen.begin();
    if (index == std::ssize(seen)) {
        seen.emplace_back(&role);
    }
    return static_cast<int>(index) + 1;
}

Json RoleState(Role& role) {
    const Vec3 position = role.Position();
    return Json::Object{{"id", IdOf(role)},
                        {"kind", EnumName(role.RoleId)},
                        {"pos", Json::Array{position.x, position.y, position.z}},
                        {"target", role.TargetUid},
                        {"registered", role.RegisterPointUid != 0},
                        {"acting", role.IsActing()}};
}

Json Roles() {
    Json::Array roles;
    // Inactive characters are left out of the answer, but one seen before keeps its number and has
    // it again when it returns.
    for (Role* role : Shared<Scenes>().All<Role>(Inactive::Skip)) {
        roles.push_back(RoleState(*role));
    }
    return roles;
}

// What the tutorial points at, once a tap there would count.
Json TutorialFinger() {
    // The guide is asked only while the tutorial runs; otherwise, or when it awaits no tap, the
    // answer is null.
    const std::optional<Vec2> point =
        Tutorial().IsRunning() ? GuideManager::GetInstance().AwaitedTap() : std::nullopt;
    return point ? ToJson(FlippedY(*point)) : Json();
}

}  // namespace

bool IsLoaded() {
    // The flag alone is not enough: the loading controller must be gone from the scene, and the
    // pop-up that covers a change of campus must be off the screen.
    return Global::IsLoadDone() && !Shared<Scenes>().FindComponent<LoadCtrl>() &&
           std::ranges::count(PopupNames(), "ChangeScene") == 0;
}

std::vector<std::string> PopupNames() {
    std::vector<std::string> names;
    for (const Popup* popup : Popups::OnScreen()) {
        names.push_back(popup->name);
    }
    return names;
}

bool IsDrawerOpen() {
    return std::ranges::any_of(Shared<Scenes>().All<Drawer>(Inactive::Skip), &Drawer::IsOpen);
}

std::vector<UiNode> Ui() {
    std::vector<UiNode> nodes;
    for (const SurveyedWidget& widget : SurveyInterface()) {
        // The middle of the box is flipped to the driver's direction of y, so it can go straight
        // to Driver::Tap.
        nodes.push_back({.path = widget.node->Path(),
                         .text = widget.text,
                         .at = FlippedY(widget.box.Center()),
                         .size = widget.box.Size(),
                         .control = widget.isReachable,
                         .enabled = widget.isEnabled,
                         .overflows = widget.overflows});
    }
    return nodes;
}

// An exact caption or path end beats a caption that merely contains the text: "Buy" picks the
// control "Buy" over "Buy more", whichever is listed first. Controls that cannot be reached are
// passed over.
std::optional<UiNode> FindControl(std::string_view captionOrPath) {
    std::optional<UiNode> exact;
    std::optional<UiNode> partial;
    for (const UiNode& node : Ui()) {
        if (node.control && (node.text == captionOrPath || PathEndsIn(node.path, captionOrPath))) {
            // The search goes on after a match, so among equals the last one listed wins.
            exact = node;
        } else if (node.control && node.text.find(captionOrPath) != std::string::npos) {
            partial = node;
        }
    }
    return exact ? exact : partial;
}

std::optional<Target> FindTarget(std::string_view path) {
    for (const Target& target : Targets()) {
        // Here the first match wins, and it is returned even if it cannot be reached; the target's
        // own reachable field tells.
        if (PathEndsIn(target.path, path)) {
            return target;
        }
    }
    return std::nullopt;
}

Json State() {
    // The state can be asked for before there is a clock. Hour and minute are then 0, which reads
    // like midnight, so the loaded field has to be looked at as well.
    const TimeManager* clock = TimeManager::HasInstance() ? &TimeManager::GetInstance() : nullptr;
    const std::vector<std::string> popups = PopupNames();
    return Json::Object{{"loaded", IsLoaded()},
                        {"map", ToInt(Global::curMapID())},
                        {"hour", clock ? clock->GetCurrentHour() : 0},
                        {"minute", clock ? clock->GetCurrentMinute() : 0},
                        {"money", GameDataManager::instance().GetMoney()},
                        {"diamond", GameDataManager::instance().GetDiamond()},
                        {"tutorial", Tutorial().IsRunning()},
                        {"finger", TutorialFinger()},
                        {"popups", Json::Array(popups.begin(), popups.end())},
                        {"drawer", IsDrawerOpen()},
                        {"roles", Roles()},
                        {"walks", Shared<WalkCounts>().walks},
                        {"stuckJumps", Shared<WalkCounts>().stuckJumps},
                        {"failures", Runtime::Current().FailureCount()}};
}

Json ToJson(Vec2 position) {
    return Json::Array{position.x, position.y};
}

Json ToJson(const UiNode& node) {
    return Json::Object{{"path", node.path},          {"text", node.text},
                        {"at", ToJson(node.at)},      {"size", ToJson(node.size)},
                        {"control", node.control},    {"enabled", node.enabled},
                        {"overflows", node.overflows}};
}

Json ToJson(const Target& target) {
    return Json::Object{{"path", target.path},         {"kind", target.kind},
                        {"uid", target.uid},           {"at", ToJson(target.at)},
                        {"onScreen", target.onScreen}, {"reachable", target.reachable}};
}

}  // namespace marrowfen::Observe
