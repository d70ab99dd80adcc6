// The level-up drawer. It lists a built room's items, shows what the selected one's next level
// costs and brings, and takes the money for it; the building then applies the level. It is part of
// the master canvas.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/ids.h"
#include "engine/content/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/scroll_view.h"
#include "presentation/panel_bases.h"
#include "ui/drawer/item_cell.h"
#include "ui/drawer/item_offer.h"
#include "ui/drawer/staff_page.h"

namespace marrowfen {

class Item;
struct ItemConfig;
struct RoomConfig;

class UILvUpPanelCtrl final : public UIDrawerCtrlBase {
public:
    static void Describe(Fields<UILvUpPanelCtrl>& fields);

    // Opens on an item of a room; a switch goes to another room of the same building.
    void ShowBag(BuildingID bId, int bIdx, int rIdx, int iIdx, bool isSwitch);
    void Hide(bool instantAction) override;

    // The first cells have been made.
    bool IsInit = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine Init();
    void OnShowBagUI(BuildingID bId, int bIdx, int rIdx, int iIdx);
    void OnMoneyChanged();

    void AddCell();
    void OnItemToggle(int index);
    void OnCostBtnCallBack();
    void SwitchRoom(int step);
    void SetTagStatus(bool isOpenBuildTag);

    void UpdateUI();
    void ShowSelected(const ItemOffer& offer);
    void StyleCostButton(float price) const;
    void ScrollToSelected();
    void AutoScroll(float target);
    void focusCamera() const;
    void ShowPreview(bool shown) const;

    int ItemCount() const;
    const ItemConfig& ItemRow(int index) const;
    // Null when the campus's scene lacks it.
    Item* SelectedItem() const;

    // The room as a whole.
    Ref<Text> GeneralTitle;
    Ref<ProgressBar> GeneralProgressor;
    Ref<Node> GeneralPropertyBg;
    Ref<Node> LeftBtn;
    Ref<Node> RightBtn;

    // The selected item.
    Ref<Image> ChildIcon;
    Ref<Text> ChildLv;
    Ref<Text> ChildTitle;
    Ref<Text> ChildDes;
    Ref<Node> ChildPropertyBg;
    Ref<Button> CostButton;
    Ref<Text> ChildBtnFuncName;
    Ref<Text> ChildBtnCost;
    Ref<Node> doneImg;

    // The cells; the scroll view's content has their grid and their toggle group.
    Ref<ScrollView> BuildScroll;
    Asset<Template> ChildPrefab;

    // The two tabs, each with a text below it, and their pages.
    Ref<Image> buildTagImg;
    Ref<Image> staffTagImg;
    Ref<Node> buildContent;
    Ref<StaffPage> staffContent;
    Color activeBgColor;
    Color activeTextColor;
    Color inactiveBgColor;
    Color inactiveTextColor;

    std::vector<Ref<ItemCell>> _childGOs;
    // By sprite name.
    std::map<std::string, Asset<Sprite>> _icons;
    BuildingID _curBId{};
    int _curBIdx = 0;
    int _curRIdx = 0;
    int _selectedItemIdx = 0;
    // Null until the drawer is first opened.
    const RoomData* _roomData = nullptr;
    const RoomConfig* _roomConfig = nullptr;
    // Select, focus and refresh in the next frame.
    bool _isUpdateUI = false;
    // Where the list is scrolling to by itself.
    std::optional<float> _targetScrollNormal;
    float _Scrolltimer = 0;
};

}  // namespace marrowfen
