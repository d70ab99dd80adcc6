/*
 * Runs a student's life at school, from creation or a save to dropping out or graduating. Three
 * role events, for the routine, a special scene and leaving, share the student, and m_CurrentRE
 * points at the one in charge. OnFrame decides whether the student must leave, and otherwise lets
 * its priorities be scanned. Both ways out pass through Unregister, after which the checks on
 * IsRegistered in OnFrame and OnHourChanged stop this work.
 */
#include "roles/students/student.h"

#include "core/events/event_manager.h"
#include "core/global.h"
#include "core/tutorial_link.h"
#include "data/card_factors.h"
#include "data/game_data_manager.h"
#include "engine/content/fields.h"
#include "engine/nav/walk_mesh.h"
#include "engine/scene/frame_time.h"
#include "presentation/effect_manager.h"
#include "roles/spawner.h"
#include "roles/students/leave.h"
#include "roles/students/student_routine.h"
#include "roles/students/student_special.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"
#include "world/world_links.h"

namespace marrowfen {
namespace {

constexpr std::array kLuggage{"Dj_006_SPINE_MADAI", "Dj_005_RHAND_LGXIANG"};
constexpr float kHoursToDropOut = 8;
constexpr float kDropOutCost = 500;
constexpr int kGraduationHour = 6;
constexpr float kTutorialSpeed = 20;
constexpr float kFirstPersonTouchPause = 0.2F;

bool IsCookingSchool() {
    return Global::curMapID() == MapID::ChuShi;
}

void Earn(float money, const char* textKey) {
    GameDataManager::instance().AddMoney(money);
    EventManager::OnShowEarnUI().BroadCastEvent(money, textKey);
}

}  // namespace

struct Student::Events {
    explicit Events(Student& student) : Routine(student), Special(student), Leave(student) {}

    RE::RE_StudentRoutine Routine;
    RE::RE_StudentSpecial Special;
    RE::RE_Leave Leave;
};

Student::Student() = default;
Student::~Student() = default;

void Student::Describe(Fields<Student>& fields) {
    fields.Action("OnTap", &Student::OnTap);
}
MARROWFEN_COMPONENT(Student);

void Student::OnCreate() {
    Role::OnCreate();
    RoleId = RoleID::XueSheng;
    Pace::Walk(*AI, Pace::StudentSpeed());
    _wardrobe.Adopt(Body());
}

void Student::Init() {
    Role::Init();
    _reDic = std::make_unique<Events>(*this);
    m_CurrentRE = &_reDic->Routine;
    _wardrobe.ShowChefsWhites(IsCookingSchool());
    _wardrobe.WearRandomClothes(Sex == kFemale);
    SetObjectShow(Rng().Pick(kLuggage));
}

void Student::InitBySaveData(const StudentData& data) {
    // Init picks clothes by sex, so the sex has to be known before it.
    Sex = data.sex;
    Init();
    // The flags are set directly rather than through Register, which would pay the admission money
    // again.
    IsRegistered = IsInRoom = IsInSchool = true;
    RegisterPointUid = data.registerUid;
    property.SetProperty(data.property);
    const Room& bedroom = GameManager::GetInstance().GetRoom(RegisterPointUid);
    GetNode().SetPosition(Shared<WalkMesh>().Nearest(bedroom.FocusTransform->Position()));
    // Init has handed out luggage, which a student already living here does not carry.
    SetObjectShow(Props::kNone);
    CheckBuff();
    CheckEventPriority();
}

void Student::OnFirstFrame() {
    Role::OnFirstFrame();
    if (m_CurrentRE) {
        // The routine is entered here rather than in Init, when a saved student's registration is
        // already known and picks the bedroom.
        TargetRoomId = IsRegistered ? RoomID::BedRoom : RoomID::RegisterRoom;
        m_CurrentRE->OnEnter();
    }
}

void Student::OnFrame() {
    Role::OnFrame();
    if (!IsRegistered || !Global::IsLoadDone() || !Spawner::IsInit()) {
        return;
    }
    if (Spawner::IsNewPlayer()) {
        FollowTutorial();
    } else if (m_CurrentRE == &_reDic->Special) {
        // A special scene holds off dropping out, graduating and the scan of priorities.
        return;
    } else if (HasHadEnough()) {
        tuiXue();
    } else if (property.Study >= Config::STUDENT_PORPERTY_MAX &&
               TimeManager::GetInstance().GetCurrentHour() == kGraduationHour) {
        // Unregister clears IsRegistered, so this runs once although the hour lasts for many
        // frames.
        biYe();
    } else {
        _pace.Update(*AI, !IsInRoom && TargetRoomId != RoomID::BedRoom, &Pace::StudentSpeed);
        ScanPriorities();
    }
}

// The new player's first student runs straight to its bedroom.
void Student::FollowTutorial() {
    changeRoomTarget(RoomType::SuShe);
    IsInRoom ? Pace::Walk(*AI, Pace::StudentSpeed()) : Pace::Hurry(*AI, kTutorialSpeed);
}

// True once Health or Mood has been at zero for more than eight game hours, converted to real time
// to match the frame delta. Recovery of both, or a running tutorial, starts the count again from
// zero.
bool Student::HasHadEnough() {
    // A player in the tutorial can do nothing for the student, and needs the money.
    if ((property.Health != 0 && property.Mood != 0) || Tutorial().IsRunning()) {
        _deadCutDown = 0;
        return false;
    }
    _deadCutDown += Time::Delta();
    return _deadCutDown > TimeManager::GetRealTimeByGameHour(kHoursToDropOut);
}

void Student::OnHourChanged() {
    if (IsRegistered) {
        PropertyReduceByHour();
        CheckEventPriority();
    }
}

void Student::Register() {
    RegisterPointUid = GameManager::GetInstance().RoleRegisterPoint(ItemID::Chuang, RoleId);
    IsRegistered = true;
    Earn(CardSystem::GetInCome(CardSystem::CardInComeType::Admission) * Config::STUDENT_RUXUE_MONEY,
         "text_7");
    EventManager::OnStudentRegister().BroadCastEvent();
    CheckEventPriority();
    updateSaveData();
    EventManager::OnStudentInfoChange().BroadCastEvent();
}

void Student::tuiXue() {
    ShowDialogBubble(DialogBubbleType::LeaveSchool);
    Unregister(false);
    GameDataManager::instance().CostMoney(kDropOutCost);
    EventManager::OnShowEarnUI().BroadCastEvent(-kDropOutCost, "text_8");
    EventManager::OnStudentTuiXue().BroadCastEvent();
    EventManager::OnStudentInfoChange().BroadCastEvent();
}

void Student::biYe() {
    if (IsOnScreen()) {
        EffectManager::GetInstance().PlayParticle(EffectManager::ParticleName::QieHuan, Position());
    }
    _wardrobe.WearGown(Sex == kFemale);
    ShowDialogBubble(DialogBubbleType::FinishSchool);
    // The old count becomes the place, so the first graduate gets 0 and leaves the count at 1. The
    // photo waits for as many arrivals as this count.
    _reDic->Leave.GraduationIdx = GameManager::GetInstance().GraduatingStudent++;
    Unregister(true);
    Earn(CardSystem::GetInCome(CardSystem::CardInComeType::Graduation) * Config::STUDENT_BIYE_MONEY,
         "text_9");
    ++GameDataManager::instance().GetMapData().graduationNum;
    TaskProgress().UpdateNormalTask(TaskType::Graduation, 1);
    EventManager::OnStudentBiYe().BroadCastEvent();
    EventManager::OnStudentInfoChange().BroadCastEvent();
}

void Student::Unregister(bool isGraduation) {
    IsRegistered = false;
    GameDataManager::instance().RemoveStudent(std::exchange(RegisterPointUid, 0));
    // RE_Leave reads this on entering, so it precedes the transition.
    _reDic->Leave.IsGraduation = isGraduation;
    TransitionToEvent(_reDic->Leave);
    // OnFrame no longer sets the pace of an unregistered student, so a faster one would otherwise
    // stay on.
    Pace::Walk(*AI, Pace::StudentSpeed());
}

void Student::StartSE(const SpecialScene& specialBad) {
    _reDic->Special.SpecialBad = specialBad;
    TransitionToEvent(_reDic->Special);
}

// Returns to the routine only if the scene is running or due next; a student already on its way
// out with no scene to follow keeps going.
void Student::EndSE() {
    // It may have set out to leave school before it reached the scene.
    if (m_CurrentRE == &_reDic->Special || m_CurrentRE->IsFollowedBy(_reDic->Special)) {
        m_CurrentRE->PrepareExit(&_reDic->Routine);
    }
}

void Student::OnTap() {
    // While the switch is on, a tap makes this student the focus; otherwise it goes to the room,
    // and outside a room it does nothing.
    if (Global::FirstRoleSwitch()) {
        Global::IsFirstRole() = true;
        Global::FocusRole() = this;
        Global::FisrtRoleTimer() = kFirstPersonTouchPause;
    } else if (IsInRoom) {
        // Otherwise a crowded room could not be tapped.
        GameManager::GetInstance().GetRoom(TargetUid).OnTap();
    }
}

void Student::SetUndressed(bool isUndressed) const {
    _wardrobe.SetShaderValue(Material::Property::ClothT, isUndressed);
    const bool isInGown = _reDic->Leave.IsGraduation;
    // The whites come back only on a student who is dressed, not in a gown and at a cooking
    // school.
    _wardrobe.ShowChefsWhites(!isUndressed && !isInGown && IsCookingSchool());
}

bool Student::IsInRoutine() const {
    return m_CurrentRE == &_reDic->Routine;
}

}  // namespace marrowfen
