// State and small rules that the whole game shares. The state lasts as long as the runtime.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/world_uid.h"
#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/scene/ref.h"

namespace marrowfen {

class Component;
class Node;

// Which managers have finished their set-up. Each manager's IsInit() is its flag here.
struct ReadyFlags {
    bool gameDataManager = false;
    bool gameManager = false;
    bool gameConfigManager = false;
    bool audioManager = false;
    bool effectManager = false;
    bool timeManager = false;
};

namespace Global {

// The preference that curMapID starts from.
inline constexpr const char* kCurMapKey = "CurMapID";

MapID& curMapID();
bool IsDebug();

// The debug panel's first-person view: its switch, whether it runs, through whose eyes, and the
// moment after the tap during which the camera ignores touches.
bool& FirstRoleSwitch();
bool& IsFirstRole();
Ref<Component>& FocusRole();
float& FisrtRoleTimer();

ReadyFlags& Ready();
bool IsLoadDone();
// The share of the managers that are ready, times `div`.
float LoadProgress(float div);

bool IsNeedWorker(RoomType type);
bool isStudentOrCustomer(RoleID role);

// The index to read from a list of `count`: one past the end gives the last, with a warning.
size_t SafeIndex(int index, size_t count);

template <class T>
const T& SaveGetValue(const std::vector<T>& list, int index) {
    return list.at(SafeIndex(index, list.size()));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    Random random = Rng().Fork();
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
        std::swap(list[static_cast<size_t>(random.Range(0, n))], list[static_cast<size_t>(n - 1)]);
    }
}

// Ignores height, and is rounded to two decimals.
float GetDistanceOnYPlane(Vec3 a, Vec3 b);
// Zero or more when the line meets the sphere.
float LineCircleIntersection(Vec3 circleCenter, Vec3 linePoint1, Vec3 linePoint2, float radius);
// The text without its markup tags.
std::string GetExcludeRichString(std::string_view text);
// Destroys `count` nodes from `startIdx` on and takes them out of the list.
void Remove(std::vector<Ref<Node>>& nodes, int startIdx, int count);

}  // namespace Global
}  // namespace marrowfen
