// One building of the campus. It stands in the scene from the start, shows what its save record
// says, and carries out the purchases and level-ups made in it. A good event can buff it
// (building_events.cpp), and a dormitory gathers rubbish (building_rubbish.cpp).
#pragma once

#include <string>
#include <vector>

#include "core/constants/ids.h"
#include "core/constants/kinds.h"
#include "core/world_uid.h"
#include "engine/scene/node.h"

namespace marrowfen {

class Room;
class RubbishPoint;
struct BuildingData;
struct RubbishData;

// Where a special event (SE) takes place.
struct SEPoint {
    Ref<Node> showPoint;
    std::vector<Ref<Node>> eventPoints;
};

class Building : public Component {
public:
    static void Describe(Fields<Building>& fields);

    // Shows the building and its rooms as the save has them.
    void UpdateAllBuild();
    void OnTap();

    // A random one, or null.
    Node* GetBadSEPoint() const;
    const std::vector<Ref<Node>>& GetBadSEPoints() const { return _badSEPoint.eventPoints; }
    // The fish appears and waits for a tap; it dances while the buff lasts; it goes.
    void StartGoodSE();
    void StartGoodSEBuff(bool isDouble, SpecialAwardType type, float buffValue);
    void EndGoodSE();
    bool HasBuff(SpecialAwardType type) const { return IsBuffed && BuffType == type; }

    // Restores the saved rubbish, and lets more be made from now on.
    void InitRubbishUI();
    void StartCreateRubbish();
    void StopCreateRubbish() { _rubbishMaker.Stop(); }
    // The numbers of one room's spots that hold rubbish.
    std::vector<int> GetRoomRubbishIdList(RoomID roomID, int roomIndex) const;
    RubbishPoint* GetRubbishPositionById(int roomIndex, int pointId) const;
    void ClearRubbishById(int roomIndex, int pointId);

    marrowfen::Uid Uid = 0;
    BuildingID id = BuildingID::Gate;
    int index = 0;
    std::vector<Ref<Room>> rooms;
    Ref<Node> FocusTransform;
    SpecialAwardType BuffType = SpecialAwardType::Default;
    float BuffValue = 0;
    bool IsBuffed = false;
    bool IsBuilt = false;
    // The dormitory supervisor is sweeping.
    bool suGuanIsDaSao = false;

private:
    void OnCreate() override;
    void OnDestroy() override;

    BuildingData& Data() const;
    bool Is(BuildingID bId, int bIdx) const { return id == bId && index == bIdx; }
    void ShowName() const;
    void BuildingCreate_Listener(BuildingID bId, int bIdx);
    void RoomCreate_Listener(BuildingID bId, int bIdx, int rIdx);
    void ItemLevelUp_Listener(BuildingID bId, int bIdx, int rIdx, int iIdx);
    void OfferRoomAfter(int rIdx);
    void FinishConstruction();
    void OnCheckLackWorker();
    void OnCheckBusiness();

    void FindSEPoints();
    Node& ShowFishAt(Node& point, bool withMark);
    void ShowBuffEffect(bool shown) const;
    Routine CountBuffDown();

    std::vector<RubbishData>& SavedRubbish() const;
    RubbishPoint* FindRubbishPoint(const std::string& pointId) const;
    void CreateSuSheRubbish();
    void RefreshRubbishData(const RubbishPoint& point, bool isAdd) const;

    Ref<Node> _tipsLackWorker;
    Ref<Node> _FXBUFF1;
    Ref<Node> _FXBUFF2;
    Ref<Node> _FXBUFF3;
    int _buffTime = 0;
    RoutineHandle _buffCountdown;
    SEPoint _goodSEPoint;
    SEPoint _badSEPoint;
    // The good event's fish.
    Ref<Node> _SERole;
    bool _canCreateRubbish = false;
    RoutineHandle _rubbishMaker;
};

}  // namespace marrowfen
