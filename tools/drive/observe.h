// What the driver reports about the running game (docs/driving.md). Looking changes nothing.
// Positions are window pixels from the top left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/world_uid.h"
#include "engine/base/geometry.h"
#include "engine/base/json.h"

namespace marrowfen::Observe {

// A visible text or control.
struct UiNode {
    std::string path;
    std::string text;
    Vec2 at{0};
    Vec2 size{0};
    // A tap at `at` would reach it.
    bool control = false;
    bool enabled = true;
    bool overflows = false;
};

// Something in the world that can be tapped.
struct Target {
    std::string path;
    std::string kind;
    Uid uid = 0;
    // Where a tap reaches it, if any place does.
    Vec2 at{0};
    bool onScreen = false;
    bool reachable = false;
    Vec3 position{0};
};

// Loading is done and its screen is gone.
bool IsLoaded();
// Those on the screen, back to front.
std::vector<std::string> PopupNames();
bool IsDrawerOpen();
std::vector<UiNode> Ui();
// The frontmost control that a tap can reach, by its whole caption or the end of its path; failing
// that, by a part of its caption.
std::optional<UiNode> FindControl(std::string_view captionOrPath);
std::vector<Target> Targets();
// The first whose path ends so.
std::optional<Target> FindTarget(std::string_view path);
Json State();

Json ToJson(Vec2 position);
Json ToJson(const UiNode& node);
Json ToJson(const Target& target);

}  // namespace marrowfen::Observe
