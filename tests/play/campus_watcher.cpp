/*
 * Runs the game frame by frame and turns whatever people do wrong into test failures. The
 * constructor paints walls and furniture onto tiles, once, so later building work is not seen.
 * RunHours and RunUntilHour both advance through RunFrame, which follows each tracked person in
 * every frame and, at longer intervals, takes in newcomers, checks waits, rooms and the save, and
 * notes what was used. The tracks are the shared state: the room checks recount visitors from them
 * and compare the result with the game's own counters.
 */
#include "play/campus_watcher.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/global.h"
#include "data/game_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/nav/walk_shapes.h"
#include "engine/scene/frame_time.h"
#include "progression/events/special_event_manager.h"
#include "roles/events/room_visit.h"
#include "roles/students/student.h"
#include "roles/students/student_special.h"
#include "roles/supervisor/su_guan.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"
#include "world/paths/path_manager.h"

namespace marrowfen {
namespace {

constexpr int kFramesBetweenLooks = 30;
// Later complaints are dropped; the test has failed by then, and one broken rule could repeat at
// each look.
constexpr int kMostComplaints = 12;
constexpr float kProbeStep = 0.2F;
// Further than this in one frame is a jump onto or off an item.
constexpr float kLongestStride = 0.6F;

// Keys stay distinct as long as x spans fewer than 4096 tiles. The tile (5, 2) gets 5 + 2 * 4096 =
// 8197.
int KeyOf(WalkTile::Coordinates at) {
    return at.x + at.y * 4096;
}

Outline OutlineOf(const Node& node, const GroundBox& box) {
    std::vector<Vec2> corners;
    // The corners go round the box in order, as an outline needs. For a size of (2, 1) the first
    // is (-1, -0.5), which is then turned, moved to the box's centre and taken from the node's
    // space into the world.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 offset = FromEuler({0, box.rotation, 0}) * OnGround(corner * box.size / 2.0F);
        corners.push_back(GroundOf(node.ToWorld(OnGround(box.center) + offset)));
    }
    return Outline(corners);
}

bool IsInScene(const Role& role) {
    // The cast gives null for any other event and also when there is no current event, so both
    // count as not in a scene.
    return dynamic_cast<const RE::RE_StudentSpecial*>(role.CurrentEvent()) != nullptr;
}

// For how many game hours it may stay on one spot.
float Patience(const Role& role) {
    // The order matters: the supervisor and other staff are settled first, and beds are looked up
    // only for a student in position. Staff on their way get 0.1 hours, or 6 game minutes, while a
    // student gets 7.1 hours in bed and 2.2 at any other item.
    if (role.RoleId == RoleID::SuGuan) {
        return 5.1F;
    }
    if (role.RoleId != RoleID::XueSheng) {
        return role.IsInPosition ? 17 : 0.1F;
    }
    if (role.IsInPosition &&
        GameManager::GetInstance().GetItem(role.TargetUid).id == ItemID::Chuang) {
        return 7.1F;
    }
    return role.IsInPosition || IsInScene(role) ? 2.2F : 1.5F;
}

}  // namespace

std::vector<Student*> Students() {
    std::vector<Student*> students;
    for (const Ref<RoleBase>& role : GameManager::GetInstance().RolesOf(RoleID::XueSheng)) {
        // Casting to a reference throws if a role of another class is listed here, instead of
        // handing on a null pointer.
        students.push_back(&dynamic_cast<Student&>(*role));
    }
    return students;
}

void CampusWatcher::Solids::Add(const Outline& outline) {
    const WalkTile::Coordinates first = WalkTile::Holding(outline.min);
    const WalkTile::Coordinates last = WalkTile::Holding(outline.max);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            // An existing tile is kept and painted further, so boxes that share a tile add up.
            // Painting with true makes IsOpen mean covered by a solid here.
            _tiles.try_emplace(KeyOf({x, z}), WalkTile::Coordinates(x, z))
                .first->second.Paint(outline, true);
        }
    }
}

bool CampusWatcher::Solids::IsBetween(Vec3 from, Vec3 to) const {
    // Steps are never longer than kProbeStep: 0.5 gives 1 + 2 = 3 steps of about 0.17. The start
    // is not probed but the end is, so calling this with the same place twice tests just that
    // place.
    const int steps = 1 + static_cast<int>(glm::distance(from, to) / kProbeStep);
    for (int step = 1; step <= steps; ++step) {
        const Vec2 place =
            GroundOf(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        const auto tile = _tiles.find(KeyOf(WalkTile::Holding(place)));
        if (tile != _tiles.end() && tile->second.IsOpen(place)) {
            return true;
        }
    }
    return false;
}

CampusWatcher::CampusWatcher(Driver& driver) : _driver(driver) {
    for (const WalkCut* cut : Shared<Scenes>().All<WalkCut>(Inactive::Skip)) {
        // A cut that sits under an Item belongs to furniture, and any other is a wall. Inactive
        // cuts add nothing.
        Solids& solids = cut->GetNode().TryGetInParents<Item>() ? _furniture : _walls;
        for (size_t i = 0; cut->IsActive() && i < cut->boxes.size(); ++i) {
            solids.Add(OutlineOf(cut->GetNode(), cut->boxes[i]));
        }
    }
    // TrackNewcomers finds people through RoleDic, while supervisors are taken from the scene. Its
    // check by role keeps anyone from being tracked twice.
    for (SuGuan* supervisor : Shared<Scenes>().All<SuGuan>(Inactive::Skip)) {
        _tracks.push_back({supervisor, supervisor->Position(), Time::Now()});
    }
}

void CampusWatcher::RunHours(double hours) {
    const double end = Time::Now() + hours * TimeManager::GetRealTimeByGameHour(1);
    while (Time::Now() < end) {
        RunFrame();
    }
}

void CampusWatcher::RunUntilHour(int hour) {
    const TimeManager& clock = TimeManager::GetInstance();
    // Leaves the hour first if it is already running, so asking for 15 at 15:20 runs on to 15:00
    // of the next day.
    while (clock.GetCurrentHour() == hour) {
        RunFrame();
    }
    while (clock.GetCurrentHour() != hour) {
        RunFrame();
    }
}

void CampusWatcher::RunFrame() {
    _driver.RunFrames(1);
    // Roles that the last frame removed must go before anything below dereferences their tracks.
    std::erase_if(_tracks, [](const Track& track) { return !track.role; });
    for (Track& track : _tracks) {
        Follow(track);
    }
    // Follow needs each frame, as it judges single strides; the rest looks at slower things and
    // can wait.
    if (++_frames % kFramesBetweenLooks != 0) {
        return;
    }
    // The cast of a bad event stays at the scene until its dialog is answered.
    if (auto& events = SpecialEventManager::instance();
        events.State == SpecialEventRunState::Wait) {
        events.GetResult(false);
    }
    // Newcomers come before CheckRooms, which would otherwise miss them and find the game's counts
    // too high.
    TrackNewcomers();
    for (Track& track : _tracks) {
        CheckPatience(track);
        Note(*track.role);
    }
    CheckRooms();
    CheckSave();
    if (PathManager::GetInstance().LiHua->IsActiveSelf()) {
        mostInPhoto = std::max(mostInPhoto, GameManager::GetInstance().GraduateWaitingStudent);
    }
}

void CampusWatcher::TrackNewcomers() {
    for (const auto& [kind, roles] : GameManager::GetInstance().RoleDic) {
        for (const Ref<RoleBase>& each : roles) {
            auto* role = static_cast<Role*>(each.Get());
            if (std::ranges::none_of(_tracks, [=](const Track& t) { return t.role == role; })) {
                _tracks.push_back({role, role->Position(), Time::Now()});
            }
        }
    }
}

void CampusWatcher::Follow(Track& track) {
    const Role& role = *track.role;
    const Vec3 place = role.Position();
    // The exchange stores the new flag while comparing it with the old one. If neither flag nor
    // place has changed, since stays as it was, so it holds the time of the last change.
    if (std::exchange(track.isInPosition, role.IsInPosition) == role.IsInPosition &&
        place == track.place) {
        return;
    }
    const bool isWalking =
        role.AI->CurrentSpeed() > 0 && glm::distance(place, track.place) < kLongestStride;
    // A special event puts its cast on the scene from wherever they were.
    const bool isOnItsOwnWay = isWalking || !IsInScene(role);
    // Jumps are tested against walls too, except for the cast of a scene. Furniture counts only
    // while walking, because a jump onto an item rightly ends inside it.
    if (isOnItsOwnWay && _walls.IsBetween(track.place, place)) {
        Complain("crosses a wall", &role);
    } else if (isWalking && _furniture.IsBetween(place, place)) {
        Complain("walks through furniture", &role);
    }
    track.place = place;
    track.since = Time::Now();
}

void CampusWatcher::CheckPatience(Track& track) {
    if (checksPatience &&
        Time::Now() - track.since > TimeManager::GetRealTimeByGameHour(Patience(*track.role))) {
        Complain("has stood too long", track.role.Get());
        // Starting the wait again gives one complaint per full period, not one at each look.
        track.since = Time::Now();
    }
}

void CampusWatcher::Note(const Role& role) {
    const GameManager& game = GameManager::GetInstance();
    if (role.RoleId == RoleID::SuGuan) {
        supervisorClips.emplace(role.animator->ClipName());
    } else if (role.IsInPosition) {
        const Item& item = game.GetItem(role.TargetUid);
        itemsUsed[role.RoleId].insert(item.id);
        roomsUsed[role.RoleId].insert(item.Parent().id);
        if (item.IsDesk() && game.isHaveTeachInJiangTai(item.Parent().Uid)) {
            roomsTaught.insert(item.Parent().id);
        }
        // A student without a bed of its own has a RegisterPointUid of 0 and may lie anywhere.
        if (item.id == ItemID::Chuang && role.TargetUid != role.RegisterPointUid &&
            role.RegisterPointUid != 0) {
            Complain("lies in another's bed", &role);
        }
    }
}

void CampusWatcher::CheckRooms() {
    std::map<Uid, int> visitors;
    std::map<Uid, int> atPoint;
    for (const Track& track : _tracks) {
        const Role& role = *track.role;
        if (Global::isStudentOrCustomer(role.RoleId) &&
            dynamic_cast<const RE::RoomVisit*>(role.CurrentEvent()) && role.TargetUid != 0 &&
            !role.CurrentEvent()->isCompleted) {
            ++visitors[Global::GetRoomUid(role.TargetUid)];
        }
        // The first person at a point brings its count to 1, and each further one is reported.
        if (Global::IsPoint(role.TargetUid) && ++atPoint[role.TargetUid] > 1) {
            Complain("shares its point", &role);
        }
    }
    for (const Ref<Room>& room : GameManager::GetInstance().GetRooms()) {
        // A room that nobody visits gets a 0 here. RoleNum must match exactly, while those
        // expected and those queuing are part of the visitors and may only be fewer.
        const int count = visitors[room->Uid];
        if (room->RoleNum != count || room->WillEnterRoleNum > count ||
            room->QueueLength() > count) {
            Complain(fmt::format("{} has {} visitors but counts {}, expects {} and queues {}",
                                 room->GetNode().Path(), count, room->RoleNum,
                                 room->WillEnterRoleNum, room->QueueLength()));
        }
        for (const Ref<Item>& item : room->items) {
            const auto isTargeted = [&](const auto& point) { return atPoint.contains(point.uid); };
            // A point marked as used must be somebody's target. An item that is working needs at
            // least one targeted point, whichever it is.
            const auto isLeaked = [&](const auto& p) { return p.isUsing && !isTargeted(p); };
            if (std::ranges::any_of(item->points, isLeaked) ||
                (item->IsWorking && std::ranges::none_of(item->points, isTargeted))) {
                Complain(item->GetNode().Path() + " is in use by nobody");
            }
        }
    }
}

void CampusWatcher::CheckSave() {
    // Multisets keep duplicates, so two students saved for one bed show up as a difference.
    std::multiset<Uid> registered;
    std::multiset<Uid> saved;
    for (const Student* student : Students()) {
        if (student->IsRegistered) {
            registered.insert(student->RegisterPointUid);
        }
    }
    for (const StudentData& student : GameDataManager::instance().GetMapData().students) {
        saved.insert(student.registerUid);
    }
    if (saved != registered) {
        Complain(fmt::format("{} students are saved and {} registered", saved.size(),
                             registered.size()));
    }
}

void CampusWatcher::Complain(const std::string& what, const Role* role) {
    if (++_complaints > kMostComplaints) {
        return;
    }
    std::string who;
    if (role) {
        // The room is looked up only when the target is a room, as the Uid can also belong to a
        // point or be 0.
        const Room* room = Global::IsRoom(role->TargetUid)
                               ? &GameManager::GetInstance().GetRoom(role->TargetUid)
                               : nullptr;
        who = fmt::format("{} at {:.1f}, {:.1f} (step {}, for {:x} {}) ", role->GetNode().Name(),
                          role->Position().x, role->Position().z, role->CurrentEvent()->CurMEName,
                          role->TargetUid, room ? room->GetNode().Path() : "");
    }
    const TimeManager& clock = TimeManager::GetInstance();
    ADD_FAILURE() << fmt::format("{:02}:{:02} {}{}", clock.GetCurrentHour(),
                                 clock.GetCurrentMinute(), who, what);
}

}  // namespace marrowfen
