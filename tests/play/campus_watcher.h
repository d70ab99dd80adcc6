// Plays on while watching everyone on the campus. It fails the test when someone walks through
// something or stands too long, or when the campus's books do not match its people; and it notes
// what it has seen happen. It lasts for one campus scene, in which nothing may be bought.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "drive/driver.h"
#include "engine/nav/walk_tile.h"
#include "roles/role.h"

namespace marrowfen {

class Student;

std::vector<Student*> Students();

class CampusWatcher {
public:
    explicit CampusWatcher(Driver& driver);

    void RunHours(double hours);
    // Until the clock next shows that hour.
    void RunUntilHour(int hour);

    // Off while the test sets the clock, which stretches every wait.
    bool checksPatience = true;

    // Who has been in position at which items, and in which rooms.
    std::map<RoleID, std::set<ItemID>> itemsUsed;
    std::map<RoleID, std::set<RoomID>> roomsUsed;
    // The kinds of room in which students have sat in front of a teacher.
    std::set<RoomID> roomsTaught;
    std::set<std::string> supervisorClips;
    int mostInPhoto = 0;

private:
    // Where the cuts are, at their true size.
    class Solids {
    public:
        void Add(const Outline& outline);
        bool IsBetween(Vec3 from, Vec3 to) const;

    private:
        std::unordered_map<int, WalkTile> _tiles;
    };

    struct Track {
        Ref<Role> role;
        Vec3 place;
        // When it last moved, or took or left an item's point.
        double since;
        bool isInPosition = false;
    };

    void RunFrame();
    void TrackNewcomers();
    void Follow(Track& track);
    void CheckPatience(Track& track);
    void Note(const Role& role);
    void CheckRooms();
    void CheckSave();
    void Complain(const std::string& what, const Role* role = nullptr);

    Driver& _driver;
    Solids _walls;
    Solids _furniture;
    std::vector<Track> _tracks;
    int _frames = 0;
    int _complaints = 0;
};

}  // namespace marrowfen
