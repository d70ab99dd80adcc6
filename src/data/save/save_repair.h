// Brings a stored save in line with this version's content, once, as it is loaded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/save/save_data.h"

namespace marrowfen {

// What a repair took from the player, counted by kind.
class Losses {
public:
    void Add(std::string_view what, size_t count = 1);
    void Add(const Losses& more);
    bool empty() const { return _kinds.empty(); }
    // As in "students without a bed: 3, unknown tasks: 1".
    std::string Text() const;

private:
    std::vector<std::pair<std::string, size_t>> _kinds;
};

// Merges the initial save into a stored one, position by position: what the initial save has gained
// is added, what it has lost is cut off, and missing keys take its values. Gives what was cut off.
Losses CheckProperty(SaveData& saved, const SaveData& initial);

// Fails unless the save has each of the initial save's campuses once, every campus, building and
// room is where the initial save has it, and the tables know every building, room and item.
void RequirePlayable(const SaveData& save, const SaveData& initial);

// Drops the entries that point at nothing, completes those that are too short or out of range,
// and replaces each text that does not have the form the game writes. Gives what the player lost.
Losses MendEntries(SaveData& save);

}  // namespace marrowfen
