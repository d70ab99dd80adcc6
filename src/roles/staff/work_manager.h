// The staffing rules. Who is employed is a list of role ids in each building's save record; the
// spawner turns the entries into characters during their hours. Nothing is kept here.
#pragma once

#include "core/constants/ids.h"

namespace marrowfen {}

namespace marrowfen::WorkManager {

// Once for the whole run: starts following the events OnGuYong (hire), OnJieGu (dismiss) and
// OnJieGuCostHighest (dismiss the best paid).
void Init();
// Gives every work position of the roles that need no recruiting its entry.
void CheckWorker();
// The bought items in the building's built rooms at which the role works.
int WorkerPosNum(BuildingID bid, int bidx, RoleID roleID);

}  // namespace marrowfen::WorkManager
