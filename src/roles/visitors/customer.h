// A visitor from outside: it uses one open facility, pays like a student, and walks back to a spawn
// point, where it stays.
#pragma once

#include <memory>

#include "roles/role.h"
#include "roles/wardrobe.h"

namespace marrowfen {

class Customer final : public Role {
public:
    // A random facility that is built and in business; RoomID{} when there is none.
    static RoomID GetBusinessRoom();

    Customer();
    ~Customer() override;

    void Init() override;
    void ShowMyCircleUI(float checkTime);

    int Sex = 0;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    std::unique_ptr<RE::RoleEvent> _visit;
    Wardrobe _wardrobe;
};

}  // namespace marrowfen
