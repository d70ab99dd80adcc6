// Creates everyone who comes to a campus, for as long as its scene lives: at the start the saved
// students and the staff on duty, then staff as their hours begin, new students while there are
// free beds, and the cars (spawner_cars.cpp).
#pragma once

#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "core/constants/ids.h"
#include "core/mono_singleton.h"
#include "engine/content/resources.h"

namespace marrowfen {

class Car;
class Customer;
class Role;
class Student;
class Template;
struct StudentData;

class Spawner : public MonoSingletonAuto<Spawner> {
public:
    // As a spawn point's or a body's index. An index below it means the spawner's own place.
    static constexpr int kRandom = -1;

    static void Describe(Fields<Spawner>& fields);
    // The campus's characters are restored. A campus change clears it.
    static bool& IsInit();
    // The tutorial's first sequence is not over, so no student comes or is saved but its own.
    static bool IsNewPlayer();
    // The name of a kind's template; empty for a kind that has none.
    static std::string getFileName(RoleID id, int bodyIdx);

    // A saved student; or, with null, a new arrival at that spawn point.
    Student& CreateStudent(const StudentData* data, int pointIdx = kRandom);
    // Brings in one hired worker of the kind who is missing; false when none is.
    bool CreateWorker(RoleID roleID);
    // One who is working already starts at its place; any other walks in.
    void CreateWorker(RoleID id, BuildingID workBId, int workBIdx, bool isWorking);
    Customer& CreateCustomer();
    // Where characters appear and leave.
    Node& GetSpawnerPoint(int pointIdx = kRandom) const;

    void PoolCar(Car& car);

    float spawnerInterval = 0.2F;
    float carSpawnerInterval = 5;
    std::vector<Ref<Node>> parkPlace;

private:
    // A timer that is due in the first frame.
    static constexpr float kDue = std::numeric_limits<float>::max();

    // Counts the frame; true, and back to 0, once the interval has passed.
    static bool Tick(float& timer, float interval);

    void Init() override;
    void OnFirstFrame() override { Start(InitRole()); }
    void OnFrame() override;

    Routine InitRole();
    Routine RestoreStudents();
    Routine RestoreWorkers(RoleID kind);
    void SpawnOne();
    Role& CreateRole(RoleID id, int pointIdx, int bodyIdx);
    void SendCar();

    std::vector<Ref<Node>> spawnerPoints;
    Ref<Node> _activePool;
    float _timer = kDue;

    Asset<Template> _car;
    std::deque<Ref<Car>> _carsPool;
    std::vector<Ref<Car>> _cars;
    float _carSpawneTimer = kDue;
};

}  // namespace marrowfen
