// What the management pop-up's four lists say about the current campus: one plain record for each
// row, worked out afresh from the save. `name` and `des` are text keys; ShouRu is income.
#pragma once

#include <string>
#include <vector>

#include "core/constants/ids.h"

namespace marrowfen {

// A kind of building, and how many of the campus's are bought.
struct NewBuidldingDomain {
    // Those still to buy, the cheapest first; then the others.
    static std::vector<NewBuidldingDomain> List();

    bool IsComplete() const { return builtNum == builtMax; }

    BuildingID id{};
    int builtNum = 0;
    int builtMax = 0;
    std::string name;
    std::string des;
    float cost = 0;
    // The index of the first that is not built.
    int nextIdx = 0;
};

// The built buildings of one kind, and the room that its button leads to.
struct SubBuidldingShouRuDomain {
    static std::vector<SubBuidldingShouRuDomain> List();

    BuildingID id{};
    std::string name;
    std::string openTime;
    float earn = 0;
    float lvupPercent = 0;
    int targetBuilidIdx = 0;
    int targetRoomIdx = 0;
};

// A built bedroom (SuShe).
struct SubSuSheShouRuDomain {
    static std::vector<SubSuSheShouRuDomain> List();

    int curLv = 0;
    int curMaxLv = 0;
    float earn = 0;
    int targetBuilidIdx = 0;
    int targetRoomIdx = 0;
    // Its place in the list, from 1.
    int number = 0;
};

// A kind of recruited staff that has a place to work.
struct SubWorkerDomain {
    static std::vector<SubWorkerDomain> List();

    RoleID id{};
    std::string name;
    std::string workTime;
    float cost = 0;
    int curCount = 0;
    int maxCount = 0;
};

}  // namespace marrowfen
