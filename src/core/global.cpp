/*
 * Holds the state that the game shares and answers small questions about loading, roles, geometry
 * and text. The accessors return references into one State, so callers change it by assigning to
 * the result. Managers set their flags through Ready, and IsLoadDone and LoadProgress read those
 * flags by way of one table.
 */
#include "core/global.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/native_bridge_manager.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/storage/preferences.h"

namespace marrowfen::Global {
namespace {

// A stored number that is Default, or that no map is named for, falls back to QingBei, so curMapID
// starts on a named map.
MapID StoredMap() {
    const auto stored = static_cast<MapID>(Shared<Preferences>().GetInt(kCurMapKey));
    return stored == MapID::Default || EnumName(stored).empty() ? MapID::QingBei : stored;
}

struct State {
    MapID curMapID = StoredMap();
    bool firstRoleSwitch = false;
    bool isFirstRole = false;
    Ref<Component> focusRole;
    float firstRoleTimer = 0;
};

// Pairs the name to log with the flag to read. A manager left out of this table is not waited for,
// whatever its flag says.
constexpr std::array kManagers{
    std::pair("GameDataManager", &ReadyFlags::gameDataManager),
    std::pair("GameManager", &ReadyFlags::gameManager),
    std::pair("GameConfigManager", &ReadyFlags::gameConfigManager),
    std::pair("AudioManager", &ReadyFlags::audioManager),
    std::pair("EffectManager", &ReadyFlags::effectManager),
    std::pair("TimeManager", &ReadyFlags::timeManager),
};

}  // namespace

MapID& curMapID() {
    return Shared<State>().curMapID;
}

bool IsDebug() {
    return NativeBridgeManager::IsDebug();
}

bool& FirstRoleSwitch() {
    return Shared<State>().firstRoleSwitch;
}

bool& IsFirstRole() {
    return Shared<State>().isFirstRole;
}

Ref<Component>& FocusRole() {
    return Shared<State>().focusRole;
}

float& FisrtRoleTimer() {
    return Shared<State>().firstRoleTimer;
}

ReadyFlags& Ready() {
    return Shared<ReadyFlags>();
}

bool IsLoadDone() {
    const ReadyFlags& ready = Ready();
    return std::ranges::all_of(kManagers, [&](const auto& entry) { return ready.*entry.second; });
}

float LoadProgress(float div) {
    // A float, so that the division keeps its fraction: three of the six managers ready with a div
    // of 100 gives 50.
    float count = 0;
    for (const auto& [name, flag] : kManagers) {
        if (Ready().*flag) {
            ++count;
        } else {
            Log::Debug("{} 没有加载完", name);
        }
    }
    return count / kManagers.size() * div;
}

bool IsNeedWorker(RoomType type) {
    using enum RoomType;
    return type == ShiTang || type == Shop || type == KuaiDiZhan || type == YiWuShi ||
           type == BanGongShi || type == TuShuGuan;
}

bool isStudentOrCustomer(RoleID role) {
    return role == RoleID::EveryOne || role == RoleID::XueSheng || role == RoleID::Customer;
}

// An index of 5 into a list of 3 gives 2.
size_t SafeIndex(int index, size_t count) {
    if (std::cmp_less(index, count)) {
        return static_cast<size_t>(index);
    }
    Log::Warning("index的索引大于了array的长度，强制获取最后一位");
    return count - 1;
}

float GetDistanceOnYPlane(Vec3 a, Vec3 b) {
    // Scaled by 100, rounded and scaled back: 1.234 becomes 123.4, then 123, then 1.23.
    const double distance = glm::length(Flattened(a - b));
    return static_cast<float>(std::nearbyint(distance * 100) / 100);
}

// The discriminant of the line and sphere equation, which takes this short form because the
// direction has length one. The points give only a direction, so the line runs on beyond both.
// With the centre at the origin, a radius of 5 and a line along x through (-5, 3, 0), it is 25 -
// (34 - 25) = 16, the square of half the chord.
float LineCircleIntersection(Vec3 circleCenter, Vec3 linePoint1, Vec3 linePoint2, float radius) {
    const Vec3 fromCenter = linePoint1 - circleCenter;
    const float along = glm::dot(fromCenter, Normalized(linePoint2 - linePoint1));
    return along * along - (glm::dot(fromCenter, fromCenter) - radius * radius);
}

std::string GetExcludeRichString(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // A tag holds at least one character.
        const size_t end = text[i] == '<' ? text.find('>', i + 2) : std::string_view::npos;
        // A '<' that nothing closes is kept as plain text; otherwise the index jumps to the '>',
        // and "<b>hi</b>" gives "hi".
        if (end == std::string_view::npos) {
            plain += text[i];
        } else {
            i = end;
        }
    }
    return plain;
}

// The index stays put because each erase moves the next node into its place. The range must lie
// within the list: at() throws once the nodes run out, when the earlier ones are already gone.
void Remove(std::vector<Ref<Node>>& nodes, int startIdx, int count) {
    if (std::cmp_less(nodes.size(), startIdx)) {
        Log::Error("要删除的list出现错误");
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (const Ref<Node>& node = nodes.at(static_cast<size_t>(startIdx))) {
            node->Destroy();
        }
        nodes.erase(nodes.begin() + startIdx);
    }
}

}  // namespace marrowfen::Global
