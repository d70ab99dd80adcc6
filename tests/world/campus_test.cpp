/*
 * Opens the first campus for a test and can open it again after time away. Both ways of reopening
 * move the wall clock, restart and then run Open, so pointers into the old campus must be fetched
 * anew.
 */
#include "world/campus_test.h"

#include "engine/content/template.h"

namespace marrowfen {

void CampusTest::Open() {
    // Only the world's own roots: the spawner would fill the campus with people.
    Json scene = Resources::Read("Scenes/1");
    std::erase_if(scene.Find("children")->AsArray(),
                  [](const Json& root) { return root["name"] == "Spawner"; });
    Resources::Provide("Scenes/1", scene);

    Instantiate("Prefabs/Managers/AudioManager");
    Instantiate("Prefabs/Managers/EffectManager");
    Shared<Scenes>().LoadNow(1);
    GameManager::IsInit() = true;
    Clock().StartCheckOffline();
    RunFrames(1);
}

// Quits before the clock moves, so the absence begins at the quit.
void CampusTest::Reopen(double secondsAway) {
    runtime->Quit();
    ReopenUnsaved(secondsAway);
}

void CampusTest::ReopenUnsaved(double secondsAway) {
    wallClockMs += secondsAway * 1000;
    Restart();
    Open();
}

RoleBase& CampusTest::AddRole(RoleID kind) {
    auto& role = Node::Create("role").Add<RoleBase>();
    role.RoleId = kind;
    World().AddRole(kind, role);
    return role;
}

}  // namespace marrowfen
