// A dormitory's rubbish: dropped on the free spots of its built bedrooms, saved, and swept away.
#include <algorithm>

#include "core/constants/config.h"
#include "data/game_data_manager.h"
#include "engine/base/enum_names.h"
#include "world/campus/rubbish_point.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

constexpr float kFirstDropSeconds = 5;

// Adds up the pieces of every list in the map data, not just this building's: lists of 3 and 2
// pieces give 5. It must run after each change to the lists.
void RefreshCampusRubbishFactor() {
    size_t pieces = 0;
    for (const auto& [key, list] : GameDataManager::instance().GetMapData().rubbishPointsDic) {
        pieces += list.size();
    }
    Config::RefreshRubbishFactor(static_cast<int>(pieces));
}

}  // namespace

void Building::InitRubbishUI() {
    // Until this is set, StartCreateRubbish does nothing, so no new piece is dropped before the
    // saved ones are back in place.
    _canCreateRubbish = true;
    for (const RubbishData& saved : SavedRubbish()) {
        RubbishPoint* point = FindRubbishPoint(saved.pointId);
        // Saved entries whose spot does not exist are passed over, and so are spots that already
        // hold rubbish, which lets this run more than once.
        if (point && !point->IsHad()) {
            point->Drop(saved.rubbishType);
        }
    }
    RefreshCampusRubbishFactor();
}

void Building::StartCreateRubbish() {
    // The last condition keeps a single maker, so repeated calls do not multiply the rubbish.
    if (_canCreateRubbish && !suGuanIsDaSao && !_rubbishMaker.IsRunning()) {
        _rubbishMaker =
            Repeat(kFirstDropSeconds, Config::CREATE_RUBBISH_CD, [this] { CreateSuSheRubbish(); });
    }
}

void Building::CreateSuSheRubbish() {
    // The timer can fire while the supervisor is sweeping; that turn is skipped and the timer runs
    // on.
    if (suGuanIsDaSao) {
        return;
    }
    std::vector<RubbishPoint*> free = GetNode().AllInChildren<RubbishPoint>();
    // Drops every spot whose room is unknown or unbuilt, or which already holds a piece; what
    // remains is free.
    std::erase_if(free, [this](const RubbishPoint* point) {
        const Room* room = GameManager::GetInstance().GetRoom(id, index, point->roomIndex);
        return !room || !room->IsBuilt || point->IsHad();
    });
    if (free.empty()) {
        // With every spot taken there is nothing to wait for. Making resumes when
        // StartCreateRubbish is next called, as FinishConstruction does after a purchase.
        StopCreateRubbish();
        return;
    }
    RubbishPoint& point = *Rng().Pick(free);
    point.Drop(Rng().Range(0, Config::RubbishTypeCounts));
    // The point is saved after the drop, because the entry takes its type from the point's
    // typeIndex.
    RefreshRubbishData(point, true);
}

std::vector<int> Building::GetRoomRubbishIdList(RoomID roomID, int roomIndex) const {
    std::vector<int> numbers;
    for (const RubbishPoint* point : GetNode().AllInChildren<RubbishPoint>()) {
        if (point->buildingID == id && point->id == roomID && point->roomIndex == roomIndex &&
            point->IsHad()) {
            numbers.push_back(point->Number());
        }
    }
    return numbers;
}

RubbishPoint* Building::GetRubbishPositionById(int roomIndex, int pointId) const {
    // Room index and number are joined into the same identifier that the save entries carry, so
    // both kinds of lookup share one search.
    return FindRubbishPoint(RubbishPoint::IdOf(roomIndex, pointId));
}

// Sweeps the spot and deletes its save entry together; otherwise InitRubbishUI would bring the
// piece back. An unknown spot is ignored.
void Building::ClearRubbishById(int roomIndex, int pointId) {
    if (RubbishPoint* point = GetRubbishPositionById(roomIndex, pointId)) {
        point->Sweep();
        RefreshRubbishData(*point, false);
    }
}

std::vector<RubbishData>& Building::SavedRubbish() const {
    const std::string key = fmt::format("{}{}", EnumName(id), index);
    // The key is the building's kind followed by its index, such as "Dormitory2". Indexing creates
    // an empty list the first time, so callers always get one they can change.
    return GameDataManager::instance().GetMapData().rubbishPointsDic[key];
}

RubbishPoint* Building::FindRubbishPoint(const std::string& pointId) const {
    const std::vector<RubbishPoint*> points = GetNode().AllInChildren<RubbishPoint>();
    const auto point = std::ranges::find(points, pointId, &RubbishPoint::PointId);
    return point == points.end() ? nullptr : *point;
}

void Building::RefreshRubbishData(const RubbishPoint& point, bool isAdd) const {
    std::vector<RubbishData>& saved = SavedRubbish();
    const auto entry = std::ranges::find(saved, point.PointId(), &RubbishData::pointId);
    // A spot has at most one entry: adding it twice or removing an absent one leaves the list
    // alone.
    if (isAdd && entry == saved.end()) {
        saved.push_back({point.PointId(), point.typeIndex});
    } else if (!isAdd && entry != saved.end()) {
        saved.erase(entry);
    }
    RefreshCampusRubbishFactor();
}

}  // namespace marrowfen
