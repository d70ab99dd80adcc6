/*
 * Turns a path of corners into evenly spaced slots once, at creation, and then gives roles a slot
 * by their place in the list. A role's slot is looked up anew at each StartQueue, so nobody is
 * moved when the list shrinks.
 */
#include "world/campus/waiting_line.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "world/role_base.h"

namespace marrowfen {
namespace {

constexpr float kSlotSpacing = 2;
// A segment of 4 holds two slots, even when its ends went through a rotation.
constexpr float kLengthSlack = 1e-3F;

bool IsPresent(const Ref<RoleBase>& role) {
    return static_cast<bool>(role);
}

}  // namespace

void WaitingLine::Describe(Fields<WaitingLine>& fields) {
    fields.Field("queuePoints", &WaitingLine::queuePoints);
}

void WaitingLine::OnCreate() {
    if (queuePoints.size() == 1) {
        Log::Error("排队点不能只有一个点！！！ {}", GetNode().Name());
    }
    for (size_t i = 1; i < queuePoints.size(); ++i) {
        const Vec3 near = queuePoints[i - 1]->Position();
        const Vec3 far = queuePoints[i]->Position();
        const Vec3 towardsHead = Normalized(near - far);
        // The slots stretch to fill the segment: a length of 5 gives two, at 0 and 2.5 from the
        // near corner. A segment shorter than 2 gives none.
        const auto slots =
            static_cast<int>((glm::distance(near, far) + kLengthSlack) / kSlotSpacing);
        for (int j = 0; j < slots; ++j) {
            const float share = static_cast<float>(j) / static_cast<float>(slots);
            _queuePoints.push_back({Lerp(near, far, share), towardsHead});
        }
        // Elsewhere the far corner is the next segment's first slot, so adding it there would
        // double it.
        if (i + 1 == queuePoints.size()) {
            _queuePoints.push_back({far, towardsHead});
        }
    }
}

std::optional<QueuePoint> WaitingLine::StartQueue(RoleBase& role) {
    // Empty refs go first, or they would hold places in front of the living.
    std::erase(_queueRoles, nullptr);
    const auto place = static_cast<size_t>(
        std::find(_queueRoles.begin(), _queueRoles.end(), &role) - _queueRoles.begin());
    // A newcomer's place is the list's size, so this also refuses everyone when there are no
    // slots.
    if (place >= _queuePoints.size()) {
        return std::nullopt;
    }
    if (place == _queueRoles.size()) {
        _queueRoles.emplace_back(&role);
    }
    return _queuePoints[place];
}

bool WaitingLine::IsFirstQueueRole(const RoleBase& role) const {
    const auto head = std::ranges::find_if(_queueRoles, IsPresent);
    return head == _queueRoles.end() || *head == &role;
}

void WaitingLine::RemoveQueue(const RoleBase& role) {
    std::erase(_queueRoles, &role);
}

int WaitingLine::QueueLength() const {
    return static_cast<int>(std::ranges::count_if(_queueRoles, IsPresent));
}

}  // namespace marrowfen
