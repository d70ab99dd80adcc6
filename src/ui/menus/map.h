// The controller of the pop-up "Map": the list of campuses, from which the player unlocks one and
// travels to it. It lasts for the run.
#pragma once

#include "core/constants/ids.h"
#include "presentation/row_list.h"

namespace marrowfen {

struct MapConfig;

class Map final : public Component {
public:
    static void Describe(Fields<Map>& fields);

private:
    void OnShow();
    void OnCloseBtn() const;

    void FillRow(RowView row, const MapConfig& campus);
    void Travel(MapID campus, bool unlocks) const;

    RowList _items;
};

}  // namespace marrowfen
