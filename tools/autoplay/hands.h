// The scripted player's fingers: every step is a tap or a drag through the driver, at about a
// person's pace. A step gives false when it could not be taken, as when a pop-up got in the way.
#pragma once

#include <string>

#include "core/constants/ids.h"
#include "engine/base/geometry.h"

namespace marrowfen {

class Driver;
class Node;
class Room;
struct Ware;

class Hands {
public:
    explicit Hands(Driver& driver) : _driver(driver) {}

    bool FollowTutorial();
    // Answers the frontmost pop-up in the way that needs no advert.
    bool DismissPopup();
    bool CloseDrawer();
    bool ClaimTask();
    bool Buy(const Ware& ware);
    bool Travel(MapID campus);

    // The room that the drawer is open on, or null.
    const Room* RoomInDrawer() const;

private:
    bool BuyItem(const Room& room, int index);
    bool Hire(RoleID role);

    void Tap(Vec2 at);
    // Scrolls to the control first, if need be.
    bool Press(const std::string& path);
    bool ScrollTowards(const std::string& path);
    // Drags the view to the thing first, if need be.
    bool TapInWorld(const Node& thing);
    void DragBy(Vec2 from, Vec2 distance, Vec2 reach);

    Driver& _driver;
    const Room* _roomInDrawer = nullptr;
    int _selectedItem = 0;
};

}  // namespace marrowfen
