// The level-up drawer's second page: the staff of the room's building, to hire and to dismiss.
#pragma once

#include <string>

#include "core/constants/ids.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace marrowfen {

struct LvUpStaffDomain {
    // The building's first role that must be recruited; no positions when it has none.
    static LvUpStaffDomain Of(BuildingID bId, int bIdx);

    RoleID id{};
    // Text keys.
    std::string staffName;
    std::string staffDesc;
    // Positions, and how many are filled.
    int totalStaffNum = 0;
    int curStaffNum = 0;
    // The price of hiring, and one wage for a game hour as a negative amount.
    float buildBtnMoney = 0;
    float staffMoney = 0;
};

class StaffPage final : public Component {
public:
    static void Describe(Fields<StaffPage>& fields);

    // A classroom's staff are the teachers, who belong to another building.
    void CreateStaffDomain(BuildingID bId, int bIdx, RoomType roomType);
    bool HasPositions() const { return curStaffDomain.totalStaffNum > 0; }
    // Reads the building's record again, and fills the page.
    void UpdateStaffDomain();

private:
    // Hires; dismisses.
    void GuYong();
    void JieGu();

    Ref<Button> GuYongButton;
    Ref<Button> JieGuButton;
    Ref<Image> staffIcon;
    Ref<Text> staffTypeNameText;
    Ref<Text> staffDesc;
    Ref<Text> buildMoneyText;
    Ref<Text> curStaffNumText;
    Ref<Text> staffMoneyText;
    Ref<Text> totalMoneyText;
    // One child image for each position.
    Ref<Node> staffIconListContent;

    BuildingID _staffBId{};
    int _staffIdx = 0;
    LvUpStaffDomain curStaffDomain;
};

}  // namespace marrowfen
