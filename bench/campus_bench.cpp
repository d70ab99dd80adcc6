// A whole frame of the fully built first campus, averaged over a game day and without drawing,
// against one update of Detour's own crowd with 120 agents on the same mesh; and against the same
// campus with a quarter of its beds.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCrowd.h>

#include "drive/driver.h"
#include "drive/staging.h"
#include "engine/base/log.h"
#include "engine/nav/walk_mesh.h"
#include "stopwatch.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

constexpr int kCrowdSize = 120;
constexpr int kCrowdUpdates = 1200;
constexpr float kFrame = 1.0F / Driver::kFramesPerSecond;

// Takes processor time, not wall time, so waiting costs nothing but work spread over threads
// counts in full.
template <class Work>
double MicrosecondsOf(Work&& work) {
    const Stopwatch watch;
    work();
    return watch.ProcessorSeconds() * 1e6;
}

// Picks a room first and then one of its inPoints, so a room with many points is no likelier a
// goal than a room with one. It reads the GameManager's rooms, so a campus has to be loaded before
// this is called.
Vec3 AnyEntrance() {
    return Rng().Pick(Rng().Pick(GameManager::GetInstance().GetRooms())->inPoints)->Position();
}

// Agents that walk from door to door, as the students do.
class Crowd {
public:
    // The crowd walks the mesh of the campus that is loaded at this moment and holds a pointer to
    // it without owning it, so a Driver has to be alive for as long as the crowd is.
    Crowd() {
        _crowd.init(kCrowdSize, 0.5F, &Shared<WalkMesh>().Polygons());
        dtCrowdAgentParams params{};
        params.radius = 0.5F;
        params.height = 2;
        params.maxSpeed = 10;
        params.maxAcceleration = 50;
        // With a radius of 0.5 this looks 6 units around for neighbours, and the line below
        // optimises paths over 15.
        params.collisionQueryRange = params.radius * 12;
        params.pathOptimizationRange = params.radius * 30;
        params.separationWeight = 2;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                             DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        for (int i = 0; i < kCrowdSize; ++i) {
            const Vec3 start = AnyEntrance();
            // The slots are filled from 0 up and no agent is removed, so the loop index in
            // MicrosecondsPerUpdate is also the agent's index.
            SendOff(_crowd.addAgent(&start.x, &params));
        }
    }

    // Adds up the time of the updates alone. Checking for arrivals and choosing new goals happens
    // between the timed calls, though the path searches that a new goal sets off run inside the
    // next update and are counted.
    double MicrosecondsPerUpdate() {
        double total = 0;
        for (int update = 0; update < kCrowdUpdates; ++update) {
            total += MicrosecondsOf([this] { _crowd.update(kFrame, nullptr); });
            for (int i = 0; i < kCrowdSize; ++i) {
                const dtCrowdAgent& agent = *_crowd.getAgent(i);
                // Distance is taken in plan, leaving out height. An agent within 2 units of its
                // goal is sent off again, as a crowd of agents standing at their doors would cost
                // less than one that walks.
                if (std::hypot(agent.npos[0] - agent.targetPos[0],
                               agent.npos[2] - agent.targetPos[2]) < 2) {
                    SendOff(i);
                }
            }
        }
        return total / kCrowdUpdates;
    }

private:
    void SendOff(int agent) {
        Vec3 goal = AnyEntrance();
        dtPolyRef polygon = 0;
        // The search uses the crowd's own extents and filter, so the goal's polygon is one that
        // the agents may walk on.
        _crowd.getNavMeshQuery()->findNearestPoly(&goal.x, _crowd.getQueryExtents(),
                                                  _crowd.getFilter(0), &polygon, nullptr);
        _crowd.requestMoveTarget(agent, polygon, &goal.x);
    }

    dtCrowd _crowd;
};

// Only the first three of the twelve bedrooms are built.
Json SaveWithAQuarterOfTheBeds() {
    Json save = Staging::FullyBuiltSave();
    int bedrooms = 0;
    for (Json& building : save.Find("maps")->AsArray().front().Find("buildings")->AsArray()) {
        for (Json& room : building.Find("rooms")->AsArray()) {
            // The count goes up for bedrooms alone, because the test of the id comes first, and it
            // runs on across buildings. The fourth bedroom makes it 4, which is over 3, so that
            // room and its items are set back to nothing in the save itself.
            if (room["id"].AsInt() == ToInt(RoomID::BedRoom) && ++bedrooms > 3) {
                room.Set("isBuilt", 0);
                for (Json& item : room.Find("items")->AsArray()) {
                    item.Set("Lv", 0);
                }
            }
        }
    }
    return save;
}

struct Day {
    double frameMicroseconds;
    double students;
};

Day PlayADay(Driver& driver) {
    const float day = TimeManager::GetRealTimeByGameHour(Timeline::kHoursInDay);
    // The first day fills the beds.
    driver.Run(day);
    // A day holds day / kFrame frames, so multiplying by kFrame / day gives the mean for one. If a
    // day took 600 seconds at 60 frames a second, 36 seconds of processor time over its 36,000
    // frames would be 1000 microseconds a frame. Braces evaluate from left to right, so the
    // students are counted after the timed day has been played.
    return {MicrosecondsOf([&] { driver.Run(day); }) * kFrame / day,
            static_cast<double>(GameManager::GetInstance().GetRoleAmount(RoleID::XueSheng))};
}

// The driver ends with this function, so the smaller campus is gone before the caller builds the
// full one. Both are reached through the same GameManager::GetInstance().
Day DayWithAQuarterOfTheBeds() {
    Driver driver({.save = SaveWithAQuarterOfTheBeds().Dump(), .hasSpecialEvents = false});
    return PlayADay(driver);
}

void FrameOfAFullCampus(benchmark::State& state) {
    // Keeps lesser messages off the console, as writing them would add to the measured time.
    Log::SetConsoleLevel(Log::Level::Error);
    for ([[maybe_unused]] auto round : state) {
        const Day quarter = DayWithAQuarterOfTheBeds();
        Driver driver({.save = Staging::FullyBuiltSave().Dump(), .hasSpecialEvents = false});
        const Day full = PlayADay(driver);
        // Made while the driver above still lives, since the crowd needs that campus's rooms and
        // mesh.
        const double crowd = Crowd().MicrosecondsPerUpdate();
        auto& counters = state.counters;
        counters["students"] = full.students;
        counters["frameMicroseconds"] = full.frameMicroseconds;
        counters["crowdMicroseconds"] = crowd;
        counters["frameToCrowd"] = full.frameMicroseconds / crowd;
        counters["perStudent"] = full.frameMicroseconds / full.students;
        counters["quarterStudents"] = quarter.students;
        // Set beside perStudent, this shows whether a student costs more as the campus fills up.
        counters["quarterPerStudent"] = quarter.frameMicroseconds / quarter.students;
    }
}

// One iteration is enough, since the averaging is done inside it. The time that the library itself
// prints takes in the building and the untimed days too, so the results are in the counters.
BENCHMARK(FrameOfAFullCampus)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marrowfen
