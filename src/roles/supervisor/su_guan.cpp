/*
 * Runs the supervisor's day in her building: sleeping, washing, calling the students, and sweeping
 * the bedrooms. While her event is in its DoNothing step, OnFrame drives _curAction, and arriving
 * at the end of a walk turns a walk into the act it was for. Each act ends in EndAction, which
 * clears the action and hands control back to the event. The clock decides what is begun, and a
 * single timer measures every act, so only one can run at a time.
 */
#include "roles/supervisor/su_guan.h"

#include "core/constants/action_name.h"
#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/events/obj_ui_parameter.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"
#include "roles/supervisor/su_guan_rounds.h"
#include "world/campus/rubbish_point.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"
#include "world/paths/path_manager.h"

namespace marrowfen {
namespace {

using Action = SuGuan::SuGuanAction;

constexpr float kUseSeconds = 5;
// From setting out until the call is over.
constexpr float kCallSeconds = 10;
constexpr std::string_view kCallPoint = "huhanPoint";
constexpr std::string_view kBedPoint = "bedPoint";
constexpr std::string_view kBell = "Dj_046_LHAND_ZHONG";
constexpr std::string_view kBroom = "Dj_012_LHAND_SAOBA";

const Item::ItemPoint& HerPointOf(Item& item) {
    const Item::ItemPoint* point = item.GetPoint(RoleID::SuGuan);
    if (!point) {
        // A missing point is a mistake in the content, so it is reported with the item's path.
        Fail("\"{}\" has no point for the supervisor", item.GetNode().Path());
    }
    return *point;
}

}  // namespace

MARROWFEN_COMPONENT(SuGuan);

SuGuan::SuGuan() {
    RoleId = RoleID::SuGuan;
}

SuGuan::~SuGuan() = default;

bool SuGuan::IsTourTime() {
    const int hour = TimeManager::GetInstance().GetCurrentHour();
    // The evening hour itself no longer belongs to the tour.
    return hour >= kTourHour && hour < kEveningHour;
}

void SuGuan::OnFirstFrame() {
    Role::OnFirstFrame();
    WorkRoom = GetNode().TryGetInParents<Room>();
    // Without a room above her she gets no event, so IsOnHerOwn stays false and OnFrame starts
    // nothing.
    if (!WorkRoom) {
        return;
    }
    TargetUid = RegisterPointUid = WorkRoom->Uid;
    mBuilding = &WorkRoom->Parent();
    for (const Ref<Room>& room : mBuilding->rooms) {
        // Kept in the order of the building's rooms, the order in which the tour visits them.
        if (room && room->id == RoomID::BedRoom) {
            SuShes.push_back(room);
        }
    }
    _xiShouChi = FindOwnItem(ItemID::XiShouChi_SS, "没有找到宿管室洗手池");
    _maTong = FindOwnItem(ItemID::MaTong, "没有找到宿管室马桶");
    IsInRoom = IsInSchool = true;
    _reSuGuan = std::make_unique<RE::RE_SuGuan>(*this);
    SetRoleEvent(*_reSuGuan);
}

Item* SuGuan::FindOwnItem(ItemID id, std::string_view complaint) const {
    for (const Ref<Item>& item : WorkRoom->items) {
        if (item->id == id) {
            return item.Get();
        }
    }
    Log::Error("{}", complaint);
    return nullptr;
}

bool SuGuan::IsOnHerOwn() const {
    // False in any other step of the event, so that this class and the event don't both steer her.
    return _reSuGuan && _reSuGuan->CurMEName == RE::RE_SuGuan::DoNothing;
}

// What she has begun she finishes, whatever the hour: the clock jumps when the player returns.
void SuGuan::OnFrame() {
    Role::OnFrame();
    if (!Global::IsLoadDone() || !IsOnHerOwn()) {
        return;
    }
    const int hour = TimeManager::GetInstance().GetCurrentHour();
    switch (_curAction) {
        case Action::Default: ChooseAction(hour); break;
        case Action::ShuiJiao:
            if (hour >= kWakeHour) {
                GetUp();
            }
            break;
        case Action::XiShu: KeepUsing(*_xiShouChi); break;
        case Action::QiChuangQiaoMen:
        case Action::ShuiJiaoQiaoMen:
        case Action::HanHuaEnd: KeepCalling(); break;
        case Action::ToLaShi:
            // No other method here starts this walk, so it is begun when she isn't already
            // walking. The check keeps the path from being rebuilt each frame.
            if (!m_FSM.IsIn(FSM::StateName::Walk)) {
                WalkNear(HerPointOf(*_maTong).walkPoint->Position(), Action::ToLaShi);
            }
            break;
        case Action::LaShi:
            // Set as soon as she is seated and cleared at bedtime, so it marks the visit as done
            // for the day.
            isEndLaShi = true;
            KeepUsing(*_maTong);
            break;
        case Action::ReachRoom: LookForRubbish(); break;
        // The tour may have ended while she walked to the rubbish; she then leaves it unswept.
        case Action::FoundIt: IsTourTime() ? StartSweep() : EndAction(); break;
        case Action::DaSao: KeepSweeping(); break;
        // Both are walks, and ReachedCurrentTargetNode moves them on.
        case Action::ToXiShu:
        case Action::ToFind: break;
    }
}

void SuGuan::ReachedCurrentTargetNode() {
    Role::ReachedCurrentTargetNode();
    // The base class reports every arrival, so those that belong to the event's own steps are
    // ignored here.
    if (!IsOnHerOwn() || !m_FSM.IsIn(FSM::StateName::Walk)) {
        return;
    }
    switch (_curAction) {
        case Action::QiChuangQiaoMen:
        case Action::ShuiJiaoQiaoMen: CallOut(); break;
        case Action::ShuiJiao:
            Perform(Spot(kBedPoint), ActionName::ShuiJiao, Action::ShuiJiao);
            break;
        case Action::ToXiShu:
            Perform(*HerPointOf(*_xiShouChi).actPoint, ActionName::XiShu, Action::XiShu);
            break;
        case Action::ToLaShi:
            Perform(*HerPointOf(*_maTong).actPoint, ActionName::LaShi, Action::LaShi);
            break;
        // Only notes the arrival; the next frame checks the hour before sweeping.
        case Action::ToFind: _curAction = Action::FoundIt; break;
        default: break;
    }
}

void SuGuan::ChooseAction(int hour) {
    // Closes a tour that is still open after hours, even if rooms were left.
    if (!IsTourTime() && mBuilding->suGuanIsDaSao) {
        EndTour();
    }
    if (hour < kWakeHour) {
        GoToBed();
    } else if (hour < kBedtimeHour) {
        // Cleared by day, so the bedtime call is due again in the evening.
        IsEndShuiJiao = false;
        // Before the tour hour she makes the morning call; from then until bedtime control passes
        // to the event.
        hour < kTourHour ? SetOutToCall(Action::QiChuangQiaoMen) : EndAction();
    } else if (!IsEndShuiJiao) {
        SetOutToCall(Action::ShuiJiaoQiaoMen);
    }
}

void SuGuan::WalkNear(Vec3 place, Action action) {
    // Set before she walks, because arrival looks at it to decide what follows.
    _curAction = action;
    WalkAlong(PathManager::GetABPath(Position(), place));
}

void SuGuan::Perform(const Node& spot, std::string_view clip, Action action) {
    _curAction = action;
    // HasLasted counts from here, so each act gets its full time.
    _timer = 0;
    m_FSM.ChangeToState(FSM::StateName::Idle);
    PlaceOn(spot);
    PlayAni(clip);
}

bool SuGuan::HasLasted(float seconds) {
    // Adds a frame's time with each call, so it must be called just once a frame.
    _timer += Time::Delta();
    return _timer > seconds;
}

void SuGuan::EndAction() {
    _curAction = Action::Default;
    SetObjectShow(Props::kNone);
    _reSuGuan->StopDoNothing();
}

void SuGuan::GoToBed() {
    // A new day starts here: all its duties are open again.
    IsEndDaSao = IsEndQihuang = IsEndShuiJiao = isEndLaShi = false;
    WalkNear(Spot(kBedPoint).Position(), Action::ShuiJiao);
}

void SuGuan::GetUp() {
    // Back to where she climbed in.
    if (!m_FSM.IsIn(FSM::StateName::Walk)) {
        GetNode().SetPosition(AI->destination);
    }
    WalkNear(HerPointOf(*_xiShouChi).walkPoint->Position(), Action::ToXiShu);
}

void SuGuan::SetOutToCall(Action call) {
    // The walk counts towards the call. After a walk of 4 seconds she calls for 6, and one longer
    // than kCallSeconds ends before she has called.
    _timer = 0;
    // Remembered separately, as CallOut overwrites the action that says which call it is.
    _isBedtimeCall = call == Action::ShuiJiaoQiaoMen;
    WalkNear(Spot(kCallPoint).Position(), call);
}

void SuGuan::CallOut() {
    // The timer isn't reset here, because it has been running since she set out.
    _curAction = Action::HanHuaEnd;
    m_FSM.ChangeToState(FSM::StateName::Idle);
    GetNode().SetForward(Spot(kCallPoint).Forward());
    PlayAni(ActionName::HuHan);
    SetObjectShow(kBell);
}

void SuGuan::KeepCalling() {
    if (HasLasted(kCallSeconds)) {
        (_isBedtimeCall ? IsEndShuiJiao : IsEndQihuang) = true;
        EndAction();
    }
}

void SuGuan::KeepUsing(Item& item) {
    if (HasLasted(kUseSeconds)) {
        // The act is performed on the item itself, so she is put back on the walk mesh before
        // another path is sought from her position.
        GetNode().SetPosition(Shared<WalkMesh>().Nearest(HerPointOf(item).walkPoint->Position()));
        EndAction();
    }
}

Room* SuGuan::GetDaSaoSuShe() {
    mBuilding->suGuanIsDaSao = true;
    // The index moves on past each room tried, so the next call continues behind the last one.
    // Rooms that aren't built or have no rubbish are passed over, and null means the round is
    // complete.
    while (SuSheIdex < SuShes.size()) {
        _curRoom = SuShes[SuSheIdex++];
        _curRoom->RubbishPoints = mBuilding->GetRoomRubbishIdList(RoomID::BedRoom, _curRoom->index);
        if (_curRoom->IsBuilt && !_curRoom->RubbishPoints.empty()) {
            return _curRoom.Get();
        }
    }
    return nullptr;
}

void SuGuan::EndTour() {
    // The next tour starts again with the first bedroom.
    SuSheIdex = 0;
    IsEndDaSao = true;
    mBuilding->suGuanIsDaSao = false;
    mBuilding->StartCreateRubbish();
}

void SuGuan::LookForRubbish() {
    // Reached again after each spot, so a room is swept until its list is empty or the tour hours
    // are over.
    if (!IsTourTime() || _curRoom->RubbishPoints.empty()) {
        EndAction();
        return;
    }
    const Ref<RubbishPoint> spot =
        mBuilding->GetRubbishPositionById(_curRoom->index, _curRoom->RubbishPoints.front());
    WalkNear(spot->GetNode().Position(), Action::ToFind);
}

void SuGuan::StartSweep() {
    _curAction = Action::DaSao;
    _timer = 0;
    m_FSM.ChangeToState(FSM::StateName::Idle);
    SetObjectShow(kBroom);
    PlayAni(ActionName::DaSao);
    _daSaoCd = Config::CLEAR_BASE_CD +
               GameManager::GetSuSheItemCdAdd(mBuilding->id, mBuilding->index, WorkRoom->index);
    // The ring gets the same duration as the timer, so both finish together.
    EventManager::OnShowObjUI().BroadCastEvent(GetNode(), CircleProgressParameter(_daSaoCd));
}

void SuGuan::KeepSweeping() {
    if (HasLasted(_daSaoCd)) {
        std::vector<int>& spots = _curRoom->RubbishPoints;
        // The front entry is the spot she walked to, so the list mustn't be reordered in between.
        // With 4, 7 and 9 listed, 4 is cleared and erased, and ReachRoom then sends her to 7.
        mBuilding->ClearRubbishById(_curRoom->index, spots.at(0));
        spots.erase(spots.begin());
        SetObjectShow(Props::kNone);
        _curAction = Action::ReachRoom;
    }
}

}  // namespace marrowfen
