/*
 * Turns the scripted player's decisions into taps and drags through the driver. Each step closes
 * the drawer or finds its way to a control or a thing in the world, scrolling or dragging until it
 * can be tapped, and gives false as soon as one part fails. Every tap and drag also runs the game
 * for a moment, so the state read afterwards is the result of it. The room and item last chosen in
 * the drawer are remembered, to save reopening it for the next purchase.
 */
#include "autoplay/hands.h"

#include <algorithm>

#include "autoplay/shopping.h"
#include "data/config/game_config_manager.h"
#include "drive/driver.h"
#include "drive/observe.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

constexpr double kSecondsAfterTap = 0.7;
constexpr double kSecondsAfterDrag = 0.4;
constexpr double kReadingSeconds = 2;
constexpr int kMostDrags = 12;
// The longest drag, as a share of what is dragged in.
constexpr float kDragReach = 0.45F;

constexpr const char* kList = "Container/Content/ScrollView/Content";

// The sum is compared before and after a purchase to tell whether it went through.
int Levels(const Room& room) {
    int levels = 0;
    for (const Ref<Item>& item : room.items) {
        levels += item->Lv;
    }
    return levels;
}

// The row is the number of recruitable roles that come earlier in the config. If five come before
// this one and two of them are not recruitable, it is row 3.
int HiringRow(RoleID role) {
    int row = 0;
    for (const auto& [id, config] : GameConfigManager::instance().RoleConfig()) {
        if (id == role) {
            break;
        }
        row += config.isNeedZhaoMu ? 1 : 0;
    }
    return row;
}

}  // namespace

bool Hands::FollowTutorial() {
    // The tap may open or close anything, so what was known of the drawer is dropped.
    _roomInDrawer = nullptr;
    _driver.Run(kReadingSeconds);
    const Json finger = Observe::State()["finger"];
    if (!finger.IsNull()) {
        Tap(Vec2(finger.AsArray().at(0).AsDouble(), finger.AsArray().at(1).AsDouble()));
    }
    return true;
}

bool Hands::DismissPopup() {
    _driver.Run(kSecondsAfterTap);
    return Press("Plain") || Press("Close");
}

bool Hands::CloseDrawer() {
    _roomInDrawer = nullptr;
    // A drawer that is already closed counts as success.
    return !Observe::IsDrawerOpen() || Press("LvUpPanel/Container/Close");
}

bool Hands::ClaimTask() {
    return CloseDrawer() && Press("Main/TaskButton");
}

bool Hands::Buy(const Ware& ware) {
    if (ware.role) {
        return Hire(*ware.role);
    }
    if (ware.item) {
        return BuyItem(*ware.room, ware.item->index());
    }
    // A ware with neither role nor item is a site: the room if one is set, otherwise the building,
    // which then must not be null.
    const Node& site = ware.room ? ware.room->GetNode() : ware.building->GetNode();
    return CloseDrawer() && TapInWorld(site) && Press("NewBuilding/Container/Content/Buy");
}

bool Hands::Travel(MapID campus) {
    // Campuses count from 1 and the rows of the list from 0.
    return CloseDrawer() && Press("Btn_Map") &&
           Press(fmt::format("Map/{}/{}/bg/container_Btn/TransferBtn", kList, ToInt(campus) - 1));
}

const Room* Hands::RoomInDrawer() const {
    // The remembered room holds only while the drawer is open, since it can be closed by other
    // means.
    return Observe::IsDrawerOpen() ? _roomInDrawer : nullptr;
}

bool Hands::BuyItem(const Room& room, int index) {
    if (RoomInDrawer() != &room) {
        if (!CloseDrawer() || !TapInWorld(room.GetNode())) {
            return false;
        }
        _roomInDrawer = &room;
        // A drawer just opened is taken to have item 0 selected, so buying that one needs no
        // press.
        _selectedItem = 0;
    }
    if (_selectedItem != index &&
        !Press(fmt::format("LvUpPanel/Container/BuildContent/BuildScroll/Content/{}", index))) {
        return false;
    }
    _selectedItem = index;
    const int before = Levels(room);
    // The press alone proves nothing. Only a higher level in the room counts as bought.
    if (Press("Selected/CostButton") && Levels(room) > before) {
        return true;
    }
    // The drawer is not showing what was thought, so the next try starts afresh.
    CloseDrawer();
    return false;
}

bool Hands::Hire(RoleID role) {
    return CloseDrawer() && Press("Main/RightBottom/UIButton (2)") &&
           Press(fmt::format("ZhaoMuYuanGong/{}/{}/GuYongBtn", kList, HiringRow(role)));
}

void Hands::Tap(Vec2 at) {
    _driver.Tap(at);
    _driver.Run(kSecondsAfterTap);
}

bool Hands::Press(const std::string& path) {
    for (int drags = 0; drags < kMostDrags; ++drags) {
        if (const std::optional<Observe::UiNode> control = Observe::FindControl(path)) {
            Tap(control->at);
            // The control is tapped even when disabled, but the step then counts as failed.
            return control->enabled;
        }
        if (!ScrollTowards(path)) {
            break;
        }
    }
    return false;
}

bool Hands::ScrollTowards(const std::string& path) {
    const Node* node = Canvas::Master()->GetNode().Find(path);
    const ScrollView* list = node ? node->TryGetInParents<ScrollView>() : nullptr;
    if (!list) {
        return false;
    }
    const Box2 view = list->GetNode().Get<Rect>().ScreenBox();
    const Vec2 place = node->Get<Rect>().ScreenBox().Center();
    // Already in view, so something other than the list's position keeps it from being found, and
    // scrolling would not help.
    if (view.Contains(place)) {
        return false;
    }
    // The driver's y runs opposite to the screen box's. A control 300 below the middle gives -300,
    // which the driver takes as a drag upwards, and in a view 400 high it is cut to -180.
    DragBy(FlippedY(view.Center()), {0, place.y - view.Center().y}, view.Size());
    return true;
}

bool Hands::TapInWorld(const Node& thing) {
    const Vec2 screen = Runtime::Current().ScreenSize();
    // A pop-up would take the tap, so the search ends as soon as one is on screen.
    for (int drags = 0; drags < kMostDrags && Popups::OnScreen().empty(); ++drags) {
        const std::optional<Observe::Target> target = Observe::FindTarget(thing.Path());
        if (!target) {
            break;
        }
        if (target->reachable) {
            Tap(target->at);
            return true;
        }
        // Drags by the way from the thing to the middle of the screen, which brings it towards the
        // middle. A far one takes several drags.
        DragBy(screen / 2.0F, screen / 2.0F - target->at, screen);
    }
    return false;
}

void Hands::DragBy(Vec2 from, Vec2 distance, Vec2 reach) {
    _driver.Drag(from, from + glm::clamp(distance, -kDragReach * reach, kDragReach * reach));
    _driver.Run(kSecondsAfterDrag);
}

}  // namespace marrowfen
