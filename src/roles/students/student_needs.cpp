// How a student's needs fall and rise, and the labels that show it.
#include "core/events/event_manager.h"
#include "core/events/obj_ui_parameter.h"
#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "roles/spawner.h"
#include "roles/students/student.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

// A bonus raises only a need that the use raises anyway.
void AddBonus(NeedValues& values, StudentPropertyName need, float bonus) {
    // A need missing from the use's own values stays missing, so a bonus can't create a gain or a
    // bar of its own.
    if (values.contains(need)) {
        values.at(need) += bonus;
    }
}

// With what the cards add in that kind of room, and its building's buff.
NeedValues WithRoomBonuses(NeedValues values, Uid roomUid) {
    // The uid isn't always a room's: PropertyAddByItem passes an item's, so the lookup must find
    // the room from that too.
    const Room& room = GameManager::GetInstance().GetRoom(roomUid);
    const CardSystem::CardProperty card =
        CardSystem::GetProperty(GameConfigManager::instance().GetRoomType(room.id));
    AddBonus(values, card.name, card.value);
    const Building& building = room.Parent();
    // The building's buff counts only while the building is buffed and its award maps to a need.
    // It comes on top of the card's bonus, even when both act on the same need.
    if (const auto need = NeedOf(building.BuffType); need && building.IsBuffed) {
        AddBonus(values, *need, building.BuffValue);
    }
    return values;
}

void ShowBars(Student& student, const NeedValues& gains, float checkTime) {
    std::vector<PropertyProgressParameter::PropertyProgressDomain> bars;
    for (const auto& [need, gain] : WithRoomBonuses(gains, student.TargetUid)) {
        // The bar runs from the present value to that value plus the gain. The tenths for held
        // states and the upper limit are applied only in StudentProperty::Add, so the bar doesn't
        // show them.
        const float value = student.property.GetPropertyValue(need);
        bars.push_back({need, 0, Config::STUDENT_PORPERTY_MAX, value, value + gain});
    }
    // A use that raises no need still shows its duration, as a ring.
    if (bars.empty()) {
        student.ShowMyCircleUI(checkTime);
    } else {
        EventManager::OnShowObjUI().BroadCastEvent(
            student.GetNode(), PropertyProgressParameter(std::move(bars), checkTime));
    }
}

}  // namespace

void Student::PropertyReduceByHour() {
    // The loss goes by the states held before this hour, as _buffs is rebuilt only in CheckBuff
    // below. The needs have to fall before CheckBuff and the dialog, which both read the new
    // values.
    property.LoseAnHour(_buffs);
    updateSaveData();
    CheckBuff();
    CheckStateToShowDialog();
    CountDownHourLimits();
}

void Student::PropertyAddByItem(StudentPropertyName name, float value) {
    // Doesn't rebuild _buffs. The callers that add several values do that once at the end, so that
    // one use is reckoned with the same states throughout.
    property.Add(name, value, _buffs);
    updateSaveData();
}

void Student::PropertyAddByItem(const Item& item) {
    // Level 0 is an item still to be built, which gives nothing.
    if (item.Lv == 0) {
        return;
    }
    const NeedValues values = GameDataManager::instance().GetItemRealValue(item.Uid);
    for (const auto& [need, value] : WithRoomBonuses(values, item.Uid)) {
        PropertyAddByItem(need, value);
    }
}

void Student::PropertyAddByItems(const std::vector<Uid>& itemUids) {
    for (const Uid uid : itemUids) {
        PropertyAddByItem(GameManager::GetInstance().GetItem(uid));
    }
    CheckBuff();
}

void Student::PropertyAddByRoom(Uid roomUid) {
    for (const Ref<Item>& item : GameManager::GetInstance().GetRoom(roomUid).items) {
        PropertyAddByItem(*item);
    }
    CheckBuff();
}

void Student::CheckBuff() {
    _buffs = property.Buffs();
    if (const StudentPropertyName lowest = property.GetMin();
        property.GetPropertyValue(lowest) < kLowNeed) {
        // Passed as a function, so the label can read the need as it changes instead of a value
        // fixed now. It captures this, so it mustn't be called once the student is gone.
        const auto value = [this, lowest] { return property.GetPropertyValue(lowest); };
        EventManager::OnShowObjUI().BroadCastEvent(GetNode(), ExpressionParameter(value, lowest));
    }
}

void Student::updateSaveData() const {
    // One who is leaving may still finish a use, but has no bed to be saved under.
    if (IsRegistered && !Spawner::IsNewPlayer()) {
        GameDataManager::instance().UpdateStudentData(RegisterPointUid, property.ToArray(), Sex);
    }
}

void Student::ShowMyCircleUI(float checkTime) {
    EventManager::OnShowObjUI().BroadCastEvent(GetNode(), CircleProgressParameter(checkTime));
}

void Student::ShowMyPropertyUI(float checkTime, bool isRoom) {
    GameDataManager& data = GameDataManager::instance();
    // TargetUid is read as a room's uid or an item's according to isRoom, so the flag must match
    // what the visit is aimed at.
    ShowBars(*this,
             isRoom ? data.GetRoomTotalItemValue(TargetUid) : data.GetItemRealValue(TargetUid),
             checkTime);
}

void Student::ShowMyPropertyUIByItems(const std::vector<Uid>& itemUids, float checkTime) {
    // The gains come from the given items, but ShowBars takes the room's bonuses by TargetUid, so
    // the target must be set before this is called.
    ShowBars(*this, GameDataManager::instance().GetItemsRealValue(itemUids), checkTime);
}

}  // namespace marrowfen
