/*
 * Carries out the debug pop-up's commands by changing the save and the running campus directly.
 * Describe binds each command to a name under which the pop-up's widgets call it. Where a command
 * writes the save itself, it must also update the scene objects, tasks or listeners that depend on
 * the data, which is why several end in task updates and broadcasts. The panel has no state of its
 * own; what it toggles lives in Global.
 */
#include "ui/menus/debug_panel.h"

#include "core/events/event_manager.h"
#include "core/global.h"
#include "data/config/campus_records.h"
#include "data/game_data_manager.h"
#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/popup.h"
#include "progression/offers/ads_manager.h"
#include "progression/tasks/task_manager.h"
#include "roles/spawner.h"
#include "roles/staff/work_manager.h"
#include "roles/students/student.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

constexpr int kNewPlayerStep = 1;
constexpr int kTutorialOverStep = 99;
constexpr int kMoreLevelsThanAnyCampus = 1000000;
constexpr float kLowNeed = 40;

GameDataManager& Data() {
    return GameDataManager::instance();
}

// Marks the records first and then has each building update from them. The door and the building
// tasks follow once the whole campus is done.
void BuildEverything() {
    for (const Ref<Building>& building : GameManager::GetInstance().GetBuildings()) {
        BuildingData& record = Data().GetBuildingData(building->id, building->index);
        record.isBuilt = 1;
        for (RoomData& room : record.rooms) {
            room.isBuilt = 1;
        }
        building->UpdateAllBuild();
    }
    TimeManager::GetInstance().CheckDoor();
    TaskManager::instance().UpdateBuildBuildingTask();
    TaskManager::instance().UpdateBuildRoomTask();
}

// Gives the levels gained.
int RaiseBuiltItems() {
    int gained = 0;
    for (const Ref<Item>& item : GameManager::GetInstance().GetItems()) {
        if (item->Parent().IsBuilt) {
            const auto top = static_cast<int>(item->Row().datachangearray.size());
            // The exchange stores the top level and returns the old one: an item raised from 2 to
            // 5 adds 3. An item already at the top adds 0.
            gained += top - std::exchange(Data().GetItemData(item->Uid).Lv, top);
            item->ChangeModel(top);
        }
    }
    return gained;
}

void SetEveryStudents(StudentPropertyName need, float value) {
    // The need is used as an index below, where a value outside the range would make at throw.
    // Such a value is ignored.
    if (ToInt(need) < 0 || ToInt(need) >= kStudentPropertyCount) {
        return;
    }
    for (const Ref<RoleBase>& role : GameManager::GetInstance().RolesOf(RoleID::XueSheng)) {
        StudentProperty& property = dynamic_cast<Student&>(*role).property;
        // The needs are read, changed in one place and written back together, so the other values
        // stay as they were.
        std::vector<float> needs = property.ToArray();
        needs.at(ToInt(need)) = value;
        property.SetProperty(needs);
    }
}

}  // namespace

void DebugPanel::Describe(Fields<DebugPanel>& fields) {
    using Debug = DebugPanel;
    fields.Action("AddMoney", &Debug::AddMoney).Action("AddDiamond", &Debug::AddDiamond);
    fields.Action("LvMax", &Debug::LvMax).Action("ClearData", &Debug::ClearData);
    fields.Action("AddHour", &Debug::AddHour).Action("AddOfflineTime", &Debug::AddOfflineTime);
    fields.Action("speedUp", &Debug::speedUp).Action("ShowAd", &Debug::ShowAd);
    fields.Action("MaxStudentProperty", &Debug::MaxStudentProperty);
    fields.Action("MinStudentProperty", &Debug::MinStudentProperty);
    fields.Action("OnFirstRoleSwitch", &Debug::OnFirstRoleSwitch);
    fields.Action("HideUI", &Debug::HideUI).Action("MaxStudent", &Debug::MaxStudent);
}
MARROWFEN_COMPONENT(DebugPanel);

void DebugPanel::AddMoney(float num) {
    Data().AddMoney(num);
}

void DebugPanel::AddDiamond(int num) {
    Data().AddDiamond(num);
}

void DebugPanel::LvMax(bool flag) {
    if (flag) {
        // This has to come before the items are raised, because RaiseBuiltItems passes over those
        // whose room is not built.
        BuildEverything();
    }
    const int gained = RaiseBuiltItems();
    Data().ChangeTotalLv(flag ? kMoreLevelsThanAnyCampus : gained);
    TaskManager::instance().UpdateLvUpItemTask();
    EventManager::OnEarnChanged().BroadCastEvent();
    WorkManager::CheckWorker();
    EventManager::OnCheckLackWorker().BroadCastEvent();
}

void DebugPanel::ClearData(bool flag) {
    // The campus is reset both in the running game and in the stored preference, so that the next
    // start agrees with this one.
    Global::curMapID() = MapID::QingBei;
    Shared<Preferences>().SetInt(Global::kCurMapKey, ToInt(MapID::QingBei));
    Data().Clear();
    // Set after Clear, so that the step goes into the emptied save. With the flag it is 1,
    // otherwise 99.
    Data().SetGuideStepId(flag ? kNewPlayerStep : kTutorialOverStep);
    Runtime::Current().RequestQuit();
}

void DebugPanel::AddHour(int hour) {
    TimeManager::GetInstance().DebugAddHour(hour);
}

void DebugPanel::AddOfflineTime() {
    Data().SetOfflineTime("0");
    // At once: the next hour or pause would renew the moment before any check saw it.
    TimeManager::GetInstance().StartCheckOffline();
}

void DebugPanel::speedUp(float speed) {
    Time::SetScale(speed);
}

void DebugPanel::MaxStudentProperty(StudentPropertyName propertyName) {
    SetEveryStudents(propertyName, Config::STUDENT_PORPERTY_MAX);
}

void DebugPanel::MinStudentProperty(StudentPropertyName propertyName) {
    // Study is left alone: the command does nothing for it. The other needs drop to 40, not to 0.
    if (propertyName != StudentPropertyName::Study) {
        SetEveryStudents(propertyName, kLowNeed);
    }
}

void DebugPanel::ShowAd(AdsBehaviourTypeEnum adType) {
    AdsManager::GetInstance().PlayAd(adType);
}

void DebugPanel::OnFirstRoleSwitch(Button& button) {
    // A reference, so flipping it changes the global switch itself. The label then shows the new
    // state, 开 for on and 关 for off.
    bool& isOn = Global::FirstRoleSwitch();
    isOn = !isOn;
    button.SetLabel(fmt::format("第一人称开关\n({})", isOn ? "开" : "关"));
}

void DebugPanel::HideUI() {
    // The panel closes first, or it would still be open when the canvas is enabled again.
    GetNode().Get<Popup>().Hide();
    Canvas::Master()->SetEnabled(false);
}

void DebugPanel::MaxStudent() {
    // Until the saved students are all back, their beds look free.
    if (!Spawner::IsInit()) {
        return;
    }
    const GameManager& campus = GameManager::GetInstance();
    // The loop ends when no free bed is returned, so it relies on each new student occupying the
    // bed just found; otherwise the same bed would come back forever.
    while (const Uid bed = campus.RoleRegisterPoint(ItemID::Chuang, RoleID::XueSheng)) {
        const StudentData student{.registerUid = bed, .property = StudentProperty().ToArray()};
        Data().GetMapData().students.push_back(student);
        // The pointer is to the local record, which lasts only until the end of this pass.
        Spawner::GetInstance().CreateStudent(&student);
    }
    // Sent once after the loop, so listeners update for the whole group and not for each student.
    EventManager::OnStudentInfoChange().BroadCastEvent();
}

}  // namespace marrowfen
