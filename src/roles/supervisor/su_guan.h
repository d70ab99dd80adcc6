// The supervisor (SuGuan) of a dormitory, who is part of its scene. By the clock she gets up,
// washes, rings the wake-up call, sweeps the bedrooms, rings the bedtime call and goes to bed. Her
// event takes her from room to room; what she does on the spot is driven from here, while the event
// waits.
#pragma once

#include <memory>
#include <vector>

#include "roles/role.h"

namespace marrowfen {

class Building;
class Item;
class Room;
namespace RE {
class RE_SuGuan;
}

class SuGuan final : public Role {
public:
    enum class SuGuanAction {
        Default,
        QiChuangQiaoMen,  // walking to ring the wake-up call
        DaSao,            // sweeping
        ShuiJiaoQiaoMen,  // walking to ring the bedtime call
        HanHuaEnd,        // calling out
        ShuiJiao,         // going to bed, and sleeping
        ToXiShu,          // walking to the basin
        XiShu,            // washing
        ToLaShi,          // walking to the toilet
        LaShi,            // on the toilet
        ReachRoom,        // in a bedroom, looking for rubbish
        ToFind,           // walking to a piece
        FoundIt,
    };

    // The hours at which the parts of her day begin.
    static constexpr int kWakeHour = 5;
    static constexpr int kTourHour = 7;
    static constexpr int kEveningHour = 20;
    static constexpr int kBedtimeHour = 23;
    static bool IsTourTime();

    SuGuan();
    ~SuGuan() override;

    void ReachedCurrentTargetNode() override;

    // Goes on with the sweeping tour: the next bedroom (SuShe) with rubbish, or null at its end.
    Room* GetDaSaoSuShe();
    void EndTour();
    SuGuanAction CurrentAction() const { return _curAction; }
    void ReachRoom() { _curAction = SuGuanAction::ReachRoom; }
    void SetActionDefault() { _curAction = SuGuanAction::Default; }
    void SetActionToLaShi() { _curAction = SuGuanAction::ToLaShi; }

    Ref<Room> WorkRoom;
    // What she has done today: the wake-up call, the toilet, the tour and the bedtime call.
    bool IsEndQihuang = false;
    bool isEndLaShi = false;
    bool IsEndDaSao = false;
    bool IsEndShuiJiao = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsOnHerOwn() const;
    Item* FindOwnItem(ItemID id, std::string_view complaint) const;
    Node& Spot(std::string_view name) const { return GetNode().Parent()->At(name); }
    void WalkNear(Vec3 place, SuGuanAction action);
    void Perform(const Node& spot, std::string_view clip, SuGuanAction action);
    bool HasLasted(float seconds);
    void EndAction();

    void ChooseAction(int hour);
    void GoToBed();
    void GetUp();
    void SetOutToCall(SuGuanAction call);
    void CallOut();
    void KeepCalling();
    void KeepUsing(Item& item);
    void LookForRubbish();
    void StartSweep();
    void KeepSweeping();

    std::unique_ptr<RE::RE_SuGuan> _reSuGuan;
    Ref<Building> mBuilding;
    std::vector<Ref<Room>> SuShes;
    // The next bedroom of the tour, and the one being swept.
    size_t SuSheIdex = 0;
    Ref<Room> _curRoom;
    SuGuanAction _curAction = SuGuanAction::Default;
    bool _isBedtimeCall = false;
    float _timer = 0;
    // How long the current sweep takes.
    float _daSaoCd = 0;
    // Her basin and her toilet.
    Ref<Item> _xiShouChi;
    Ref<Item> _maTong;
};

}  // namespace marrowfen
