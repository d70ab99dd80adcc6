// The rows of the tables of tasks, rewards, events, tutorials and texts. They are loaded once and
// never change. The card table's row travels in events, so it is in core/events/card_payloads.h.
#pragma once

#include <string>
#include <vector>

#include "core/constants/ids.h"
#include "core/constants/kinds.h"

namespace marrowfen {

template <class T>
class Fields;

enum class TaskAward { None, Money, Diamond };

struct TaskConfig {
    static void Describe(Fields<TaskConfig>& fields);

    int id = 0;
    TaskType taskType{};
    // A text key, and a short form that is shown as it stands.
    std::string des;
    std::string minDes;
    // Numbers parted by commas; their meaning follows the type.
    std::string targetData;
    TaskAward awardType{};
    float awardValue = 0;
};

struct MapTaskConfig {
    static void Describe(Fields<MapTaskConfig>& fields);

    MapID id{};
    std::vector<TaskConfig> tasks;
};

struct GuideStepConfig {
    static void Describe(Fields<GuideStepConfig>& fields);

    std::string guideType;
    std::vector<std::string> data;
    // What the step leads to, if the player may have done that before its sequence began.
    std::vector<std::string> goal;
};

struct GuideConfig {
    static void Describe(Fields<GuideConfig>& fields);

    int id = 0;
    std::vector<GuideStepConfig> steps;
};

struct TipsConfig {
    static void Describe(Fields<TipsConfig>& fields);

    // 0 to 3 for the low need that the tips address, 4 for general ones.
    int id = 0;
    std::vector<std::string> tips;
};

struct CardBoxConfig {
    static void Describe(Fields<CardBoxConfig>& fields);

    int id = 0;
    // Its slot in the pop-up: 0 to 2 are paid, 3 is free.
    int type = 0;
    std::string name;
    int costType = 0;
    // An opening's price in diamonds, or in adverts.
    int costCount = 0;
    int costAdCount = 0;
    // Cards in an opening, and how many are sure to be rare (xiYou) and epic (shiShi).
    int totalCount = 0;
    int xiYouCount = 0;
    int shiShiCount = 0;
    // A paid box's advert openings in a day; the free box's waits, in seconds.
    std::vector<int> time;
    // The weights of normal, rare and epic.
    std::vector<int> odds;
};

enum class LoginReward { Money, Diamond, Card };

struct SevenLoginConfig {
    static void Describe(Fields<SevenLoginConfig>& fields);

    int id = 0;
    LoginReward rewardType{};
    // The first is the card of a card reward.
    std::vector<int> rewardId;
    int count = 0;
};

// One dialog of a special event; its texts are shown as they stand.
struct SpecialDialogConfig {
    static void Describe(Fields<SpecialDialogConfig>& fields);

    std::string title;
    int imageId = 0;
    std::string des;
    // Each is "type|value|text".
    std::vector<std::string> awardList;
    std::string okBtnText;
    std::string adBtnText;
};

struct GoodSpecialConfig {
    static void Describe(Fields<GoodSpecialConfig>& fields);

    int id = 0;
    std::vector<BuildingID> buildingIds;
    SpecialDialogConfig normal;
    SpecialDialogConfig success;
    SpecialDialogConfig fail;
};

struct BadSpecialConfig {
    static void Describe(Fields<BadSpecialConfig>& fields);

    int id = 0;
    RoleID roleID{};
    int roleCount = 0;
    BuildingID buildingId{};
    // Action ids parted by commas.
    std::string roleActions;
    SpecialDialogConfig normal;
    SpecialDialogConfig success;
    SpecialDialogConfig fail;
};

struct TextConfig {
    static void Describe(Fields<TextConfig>& fields);

    int id = 0;
    std::string cn;
    std::string en;
};

}  // namespace marrowfen
