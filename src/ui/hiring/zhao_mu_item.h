// One row of the hiring (ZhaoMu) pop-up: a kind of staff, with buttons to hire (GuYong) and to
// dismiss (JieGu) one. It serves both campuses, and hides where its kind has no place to work.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace marrowfen {

class ZhaoMuYuanGong;
struct BuildingData;
struct RoleConfig;

class ZhaoMuItem final : public Component {
public:
    static void Describe(Fields<ZhaoMuItem>& fields);

    void Init(const RoleConfig& config, ZhaoMuYuanGong& parent);
    void UpdateUI();

    // Those hired, the work places, and the hour's wages. All are 0 while the row is hidden.
    int CurWorker = 0;
    int SumWorker = 0;
    float SumCost = 0;

private:
    void GuYong();
    void JieGu();
    std::string NameOfWorkRoom(const std::vector<BuildingData*>& buildings) const;

    // The caption of the wages' total (zongJi).
    std::string zongJiStr;
    Ref<Text> zongJiText;
    Ref<Image> Icon;
    Ref<Text> Name;
    Ref<Text> Des;
    Ref<Button> GuYongBtn;
    Ref<Button> JieGuBtn;
    Ref<Text> sumCountText;
    Ref<Text> oneCostText;
    Ref<Text> sumCostText;
    const RoleConfig* Config = nullptr;
    Ref<ZhaoMuYuanGong> ParentPop;
};

}  // namespace marrowfen
