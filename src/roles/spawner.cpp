/*
 * Brings characters onto the campus: first those that are to be restored, then new ones over time.
 * InitRole waits for the offline check, restores students and the workers on duty, and then raises
 * the shared flag that lets OnFrame begin its timed spawning. A spawning tick compares head counts
 * with the places available and adds at most one character. CreateRole does the common part; its
 * callers then fill in what the kind needs and initialise it.
 */
#include "roles/spawner.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/scene/frame_time.h"
#include "roles/staff/worker.h"
#include "roles/students/student.h"
#include "roles/visitors/customer.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"
#include "world/paths/path_manager.h"

namespace marrowfen {
namespace {

constexpr float kOfflinePollSeconds = 0.5F;
constexpr float kRestoreInterval = 0.1F;
// Body 0 is a boy's, and the others are girls'.
constexpr int kStudentBodies = 3;
constexpr int kStaffBodies = 2;

// The kinds that come to work, cooks before servers.
constexpr std::array kStaffKinds{RoleID::DengJiYuan, RoleID::ChuShi,      RoleID::DaFan,
                                 RoleID::LaoShi,     RoleID::ShouYinYuan, RoleID::KuaiDiYuan,
                                 RoleID::YiSheng,    RoleID::TuShuGuan};

// Kept in Shared, so it outlasts one spawner; Init has to lower it again.
struct SpawnerState {
    bool isInit = false;
};

// In the timetable's order: the kinds whose hours, moved later by `delay`, are now.
std::vector<RoleID> KindsOnDuty(int delay) {
    std::vector<RoleID> kinds;
    for (const auto& [schedule, entry] : GameConfigManager::instance().ActivitySchedule()) {
        // Kinds that share a schedule follow each other in the order of kStaffKinds, and SpawnOne
        // tries them in that order.
        for (const RoleID kind : kStaffKinds) {
            if (Worker::GetScheduleByRoleID(kind) == schedule &&
                TimeManager::GetInstance().IsOpenedSchedule(schedule, delay)) {
                kinds.push_back(kind);
            }
        }
    }
    return kinds;
}

const std::vector<BuildingData*>& WorkplacesOf(RoleID kind) {
    const RoleConfig& row = GameConfigManager::instance().RoleConfig().at(kind);
    return GameDataManager::instance().GetBuildingsData(row.targetBuildIds);
}

std::string NumberedBody(RoleID id, int bodyIdx, int bodies) {
    // A given number is cut to the bodies there are: 5 with two bodies becomes 1.
    const int body =
        bodyIdx == Spawner::kRandom ? Rng().Range(0, bodies) : std::clamp(bodyIdx, 0, bodies - 1);
    return fmt::format("{}_{}", EnumName(id), body);
}

}  // namespace

void Spawner::Describe(Fields<Spawner>& fields) {
    fields.Field("spawnerInterval", &Spawner::spawnerInterval)
        .Field("carSpawnerInterval", &Spawner::carSpawnerInterval)
        .Field("car", &Spawner::_car)
        .Field("parkPlace", &Spawner::parkPlace);
}
MARROWFEN_COMPONENT(Spawner);

bool& Spawner::IsInit() {
    return Shared<SpawnerState>().isInit;
}

bool Spawner::IsNewPlayer() {
    return GameDataManager::instance().GetGuideStepId() == ToInt(GuideId::BaoDao);
}

// Some kinds use the prefab of another, and where the name is fixed bodyIdx has no effect.
std::string Spawner::getFileName(RoleID id, int bodyIdx) {
    switch (id) {
        case RoleID::XueSheng: return NumberedBody(id, bodyIdx, kStudentBodies);
        case RoleID::KuaiDiYuan:
        case RoleID::LaoShi:
        case RoleID::YiSheng:
        case RoleID::ChuShi: return NumberedBody(id, bodyIdx, kStaffBodies);
        case RoleID::GuiTaiYuan: return "KuaiDiYuan_1";
        case RoleID::ShouYinYuan: return "ShouYinYuan_0";
        case RoleID::SuGuan: return "SuGuan_1";
        case RoleID::DaFan: return "ChuShi_1";
        case RoleID::DengJiYuan:
        case RoleID::TuShuGuan: return "DengJiYuan_1";
        case RoleID::Customer: return "Customer";
        default: Log::Error("没有找到该类型:{}", EnumName(id)); return {};
    }
}

void Spawner::Init() {
    // The last campus's spawner may have finished its restoring while that campus closed.
    IsInit() = false;
    if (const Node* points = GetNode().Find("Points")) {
        const std::vector<Node*> children = points->Children();
        spawnerPoints.assign(children.begin(), children.end());
    }
    _activePool = GetNode().Find("ActivePool");
    if (!_activePool) {
        _activePool = &Node::Create("ActivePool", &GetNode());
    }
}

Routine Spawner::InitRole() {
    Routine offlineCheck =
        WaitUntil([] { return TimeManager::IsCheckedOffline(); }, kOfflinePollSeconds);
    co_await offlineCheck;
    if (!IsNewPlayer()) {
        Routine students = RestoreStudents();
        co_await students;
    }
    EventManager::OnStudentInfoChange().BroadCastEvent();
    // Those whose hours began only in this hour walk in as usual.
    for (const RoleID kind : KindsOnDuty(1)) {
        Routine workers = RestoreWorkers(kind);
        co_await workers;
    }
    // SpawnOne goes by head counts, which are too low until the restoring is over; spawning
    // earlier would fill places that are still to be restored.
    IsInit() = true;
}

Routine Spawner::RestoreStudents() {
    std::vector<StudentData>& saved = GameDataManager::instance().GetMapData().students;
    // A student without a registered point is dropped from the saved list itself, not just passed
    // over.
    std::erase_if(saved, [](const StudentData& student) { return student.registerUid == 0; });
    // The loop pauses between students, and the copy keeps the list and the pointers into it valid
    // if the saved one changes meanwhile.
    const std::vector<StudentData> students = saved;
    for (const StudentData& student : students) {
        CreateStudent(&student);
        co_await Seconds(kRestoreInterval);
    }
    EventManager::OnShowPropertyRedPoint().BroadCastEvent();
}

Routine Spawner::RestoreWorkers(RoleID kind) {
    const std::vector<BuildingData*> buildings = WorkplacesOf(kind);
    for (size_t index = 0; index < buildings.size(); ++index) {
        for (int left = buildings[index]->CountOf(kind); left > 0; --left) {
            // The index is the building's place in this list; CreateWorker(RoleID) counts the same
            // way, so both mean the same workplace by it.
            CreateWorker(kind, buildings[index]->id, static_cast<int>(index), true);
            co_await EndOfFrame();
        }
    }
}

bool Spawner::Tick(float& timer, float interval) {
    const bool isDue = timer >= interval;
    // The test comes before the adding, and what runs over is dropped: from 0, with an interval of
    // 1 and frames of 0.4, the fourth call is due.
    timer = isDue ? 0 : timer + Time::Delta();
    return isDue;
}

void Spawner::OnFrame() {
    if (!PathManager::GetInstance().IsCalculated) {
        Log::Debug("还在解析路径");
        return;
    }
    if (!IsInit() || !TimeManager::IsInit()) {
        return;
    }
    if (Tick(_carSpawneTimer, carSpawnerInterval)) {
        SendCar();
    }
    if (Tick(_timer, spawnerInterval)) {
        SpawnOne();
    }
}

void Spawner::SpawnOne() {
    for (const RoleID kind : KindsOnDuty(0)) {
        if (CreateWorker(kind)) {
            return;
        }
    }
    const GameManager& game = GameManager::GetInstance();
    // New students come while BaoDao is open and as long as there are fewer of them than Chuang
    // points for students.
    if (!IsNewPlayer() && TimeManager::GetInstance().IsBusinessSchedule(ScheduleType::BaoDao) &&
        game.GetRoleAmount(RoleID::XueSheng) <
            game.GetItemPointAmount(ItemID::Chuang, RoleID::XueSheng)) {
        CreateStudent(nullptr);
    }
}

Student& Spawner::CreateStudent(const StudentData* data, int pointIdx) {
    const bool isSavedBoy = data && data->sex != Student::kFemale;
    // A saved girl gets 1 or 2 from Range(1, 3), as the upper end is left out; a new student draws
    // from 0 to 2, and its sex follows from the body.
    const int body = isSavedBoy ? 0 : Rng().Range(data ? 1 : 0, kStudentBodies);
    auto& student = dynamic_cast<Student&>(CreateRole(RoleID::XueSheng, pointIdx, body));
    if (data) {
        student.InitBySaveData(*data);
    } else {
        student.Sex = body == 0 ? 0 : Student::kFemale;
        student.Init();
    }
    return student;
}

bool Spawner::CreateWorker(RoleID roleID) {
    int index = 0;
    for (const BuildingData* building : WorkplacesOf(roleID)) {
        // With places for 2 and 1, and 2 and 0 workers there, the first building is full and the
        // new worker goes to index 1.
        if (GameManager::GetInstance().GetWorkerAmountInBuilding(roleID, building->id, index) <
            building->CountOf(roleID)) {
            CreateWorker(roleID, building->id, index, false);
            return true;
        }
        ++index;
    }
    return false;
}

void Spawner::CreateWorker(RoleID id, BuildingID workBId, int workBIdx, bool isWorking) {
    auto& worker = dynamic_cast<Worker&>(CreateRole(id, kRandom, kRandom));
    // Set before either initialiser runs, so both can rely on the workplace.
    worker.WorkBuildingId = workBId;
    worker.WorkBuildingIdx = workBIdx;
    isWorking ? worker.InitBySaveData() : worker.Init();
}

Customer& Spawner::CreateCustomer() {
    auto& customer = dynamic_cast<Customer&>(CreateRole(RoleID::Customer, kRandom, kRandom));
    // There is one customer prefab, so the sex is drawn by itself, with the same one in three
    // chance of 0 that new students have.
    customer.Sex = Rng().Range(0, kStudentBodies) == 0 ? 0 : Student::kFemale;
    customer.Init();
    return customer;
}

Role& Spawner::CreateRole(RoleID id, int pointIdx, int bodyIdx) {
    auto& role =
        Instantiate("Prefabs/Roles/" + getFileName(id, bodyIdx), _activePool.Get()).Get<Role>();
    role.PlaceOn(GetSpawnerPoint(pointIdx));
    role.RoleId = id;
    GameManager::GetInstance().AddRole(id, role);
    return role;
}

Node& Spawner::GetSpawnerPoint(int pointIdx) const {
    // An index below kRandom asks for the spawner's own place, which also serves when there are no
    // points.
    if (pointIdx < kRandom || spawnerPoints.empty()) {
        return GetNode();
    }
    const auto index = static_cast<size_t>(pointIdx);
    // A negative index has become a huge one by the cast, so it leads to a random point just as
    // one past the end does.
    return index < spawnerPoints.size() ? *spawnerPoints[index] : *Rng().Pick(spawnerPoints);
}

}  // namespace marrowfen
