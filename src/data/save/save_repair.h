// Brings a stored save in line with this version's content, once, as it is loaded.
#pragma once

#include "data/save/save_data.h"

namespace marrowfen {

// Merges the initial save into a stored one, position by position: what the initial save has gained
// is added, what it has lost is cut off, and missing keys take its values.
void CheckProperty(SaveData& saved, const SaveData& initial);

// Fails unless the save has each of the initial save's campuses once, every campus, building and
// room is where the initial save has it, and the tables know every building, room and item.
void RequirePlayable(const SaveData& save, const SaveData& initial);

// Drops the entries that point at nothing, and completes those that are too short or out of range.
void MendEntries(SaveData& save);

}  // namespace marrowfen
