/*
 * Runs the level-up drawer for one room: its item cells, the selected item's details, the room's
 * totals and the staff tab. ShowBag records the building, room and item, then leaves the drawing
 * to the next OnFrame, which selects the cell, moves the camera and calls UpdateUI. A newly chosen
 * cell and a purchase also end in UpdateUI, which works out each offer afresh from the room's
 * record. The preview in the world belongs to the item that the current indices name, so it must
 * be hidden before any of them changes.
 */
#include "ui/drawer/ui_lv_up_panel_ctrl.h"

#include <cmath>

#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "core/tutorial_link.h"
#include "data/config/game_config_manager.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/content/fields.h"
#include "engine/scene/frame_time.h"
#include "engine/widgets/layouts.h"
#include "ui/cost_button.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

constexpr int kFirstCells = 10;
constexpr float kScrollRate = 1.5F;
constexpr float kScrollTolerance = 0.001F;

// A longer use is the one gain that is bad.
std::string FigureText(UIStudentProperty row, Figure figure) {
    if (figure.gain == 0) {
        return OneDecimal(figure.value);
    }
    const bool isBad = row == UIStudentProperty::Time && figure.gain > 0;
    // A positive gain needs its plus sign written; a negative one brings its own minus. A Time
    // gain of 2 is red with a plus, one of -2 is green.
    return fmt::format("{} <color={}>{}{}</color>", OneDecimal(figure.value),
                       isBad ? "#FF0000" : "#00FF00", figure.gain > 0 ? "+" : "",
                       OneDecimal(figure.gain));
}

// Shows those of the node's rows that have a figure.
void ShowFigures(const Node& rows, const Figures& figures) {
    for (Node* node : rows.Children()) {
        if (const auto row = ParseEnum<UIStudentProperty>(node->Name())) {
            const auto figure = figures.find(*row);
            node->SetActive(figure != figures.end());
            if (figure != figures.end()) {
                node->At("Text").Get<Text>().SetText(FigureText(*row, figure->second));
            }
        }
    }
}

}  // namespace

void UILvUpPanelCtrl::Describe(Fields<UILvUpPanelCtrl>& fields) {
    using Ctrl = UILvUpPanelCtrl;
    fields.Inherit<UIDrawerCtrlBase>();
    fields.Field("GeneralTitle", &Ctrl::GeneralTitle);
    fields.Field("GeneralProgressor", &Ctrl::GeneralProgressor);
    fields.Field("GeneralPropertyBg", &Ctrl::GeneralPropertyBg);
    fields.Field("LeftBtn", &Ctrl::LeftBtn).Field("RightBtn", &Ctrl::RightBtn);
    fields.Field("ChildIcon", &Ctrl::ChildIcon).Field("ChildLv", &Ctrl::ChildLv);
    fields.Field("ChildTitle", &Ctrl::ChildTitle).Field("ChildDes", &Ctrl::ChildDes);
    fields.Field("ChildPropertyBg", &Ctrl::ChildPropertyBg);
    fields.Field("CostButton", &Ctrl::CostButton).Field("doneImg", &Ctrl::doneImg);
    fields.Field("ChildBtnFuncName", &Ctrl::ChildBtnFuncName);
    fields.Field("ChildBtnCost", &Ctrl::ChildBtnCost);
    fields.Field("BuildScroll", &Ctrl::BuildScroll).Field("ChildPrefab", &Ctrl::ChildPrefab);
    fields.Field("buildTagImg", &Ctrl::buildTagImg).Field("staffTagImg", &Ctrl::staffTagImg);
    fields.Field("buildContent", &Ctrl::buildContent).Field("staffContent", &Ctrl::staffContent);
    fields.Field("activeBgColor", &Ctrl::activeBgColor);
    fields.Field("activeTextColor", &Ctrl::activeTextColor);
    fields.Field("inactiveBgColor", &Ctrl::inactiveBgColor);
    fields.Field("inactiveTextColor", &Ctrl::inactiveTextColor);

    fields.Action("OnCostBtnCallBack", &Ctrl::OnCostBtnCallBack);
    fields.Action("OnClickBuildTag", [](Ctrl* ctrl) { ctrl->SetTagStatus(true); });
    fields.Action("OnClickStaffTag", [](Ctrl* ctrl) { ctrl->SetTagStatus(false); });
    fields.Action("LeftBtnCallBack", [](Ctrl* ctrl) { ctrl->SwitchRoom(-1); });
    fields.Action("RightBtnCallBack", [](Ctrl* ctrl) { ctrl->SwitchRoom(1); });
}
MARROWFEN_COMPONENT(UILvUpPanelCtrl);

void UILvUpPanelCtrl::OnCreate() {
    UIDrawerCtrlBase::OnCreate();
    for (const std::string& path : Resources::List("Image/ItemIcon")) {
        const Asset<Sprite> icon = Resources::Load<Sprite>(path);
        // Keyed by the sprite's own name, which the item table's icon must match: UpdateUI looks
        // it up with at(), which fails on a missing name.
        _icons.emplace(icon->Name(), icon);
    }
    AutoRelease(EventManager::OnShowBagUI().Subscribe(this, &UILvUpPanelCtrl::OnShowBagUI));
    AutoRelease(EventManager::OnMoneyChanged().Subscribe(this, &UILvUpPanelCtrl::OnMoneyChanged));
    Start(Init());
    ctrlView->onHideFinish.Set(*this, [this] {
        if (IsInit) {
            Tutorial().TriggerGuideInGame(GuideId::UpToStar);
        }
    });
}

Routine UILvUpPanelCtrl::Init() {
    // One cell a frame spreads the cost of creating them. The size is read each time, as ShowBag
    // may have added cells in between.
    while (std::ssize(_childGOs) < kFirstCells) {
        co_await EndOfFrame();
        AddCell();
    }
    IsInit = true;
}

void UILvUpPanelCtrl::AddCell() {
    const int index = static_cast<int>(_childGOs.size());
    Node& list = BuildScroll->Content();
    Node& node = ChildPrefab->Instantiate(&list);
    node.SetName(std::to_string(index));
    node.SetActive(false);
    auto& cell = node.Get<ItemCell>();
    cell.GetToggle().SetGroup(&list.Get<ToggleGroup>());
    // The index stays right because cells are appended here and never removed or reordered; their
    // order is that of the room's items.
    cell.GetToggle().onSwitchedOn.Set(*this, [this, index] { OnItemToggle(index); });
    _childGOs.emplace_back(&cell);
}

void UILvUpPanelCtrl::OnShowBagUI(BuildingID bId, int bIdx, int rIdx, int iIdx) {
    ShowBag(bId, bIdx, rIdx, iIdx, false);
}

void UILvUpPanelCtrl::ShowBag(BuildingID bId, int bIdx, int rIdx, int iIdx, bool isSwitch) {
    const RoomData* room = GameDataManager::instance().GetRoomData(bId, bIdx, rIdx);
    const Building* building = GameManager::GetInstance().GetBuilding(bId, bIdx);
    if (!room || !building) {
        Fail("building {} number {} has no room {}", ToInt(bId), bIdx, rIdx);
    }
    const RoomConfig& config = GameConfigManager::instance().RoomConfig().at(room->id);
    if (config.itemIDs.empty()) {
        return;
    }
    const bool wasOpen = ctrlView->IsOpen();
    // The indices are still the old ones here, so this takes the preview off the item shown until
    // now.
    if (wasOpen) {
        ShowPreview(false);
    }
    _curBId = bId;
    _curBIdx = bIdx;
    _curRIdx = rIdx;
    _selectedItemIdx = iIdx;
    // Kept as a pointer, so later refreshes see the new levels; the record must not move while the
    // drawer is in use.
    _roomData = room;
    _roomConfig = &config;
    _isUpdateUI = true;

    GeneralTitle->SetText(TextManager::GetString(config.name));
    LeftBtn->SetActive(building->rooms.size() > 1);
    RightBtn->SetActive(building->rooms.size() > 1);
    while (std::ssize(_childGOs) < ItemCount()) {
        AddCell();
    }
    for (size_t i = 0; i < _childGOs.size(); ++i) {
        _childGOs[i]->GetNode().SetActive(i < config.itemIDs.size());
    }
    staffContent->CreateStaffDomain(bId, bIdx, config.type);
    staffTagImg->GetNode().SetActive(staffContent->HasPositions());
    // Saved only when the drawer opens from closed. Later the camera is already focused on an
    // item, and saving that would spoil the view that Hide brings back.
    if (!isSwitch && !wasOpen) {
        EventManager::OnCameraSavePre().BroadCastEvent();
    }
    SetTagStatus(true);
    Show(false);
}

void UILvUpPanelCtrl::Hide(bool instantAction) {
    const bool wasOpen = ctrlView->IsOpen();
    UIDrawerCtrlBase::Hide(instantAction);
    if (wasOpen) {
        // Drops a refresh still waiting, which would turn the preview on again in the next frame.
        _isUpdateUI = false;
        ShowPreview(false);
        EventManager::OnHideBagUI().BroadCastEvent();
        EventManager::OnCameraRecover().BroadCastEvent();
    }
}

void UILvUpPanelCtrl::OnFrame() {
    UIDrawerCtrlBase::OnFrame();
    if (std::exchange(_isUpdateUI, false)) {
        // Should this fire OnItemToggle, the index already matches and it does nothing, which is
        // why the camera and the page are seen to here.
        _childGOs.at(static_cast<size_t>(_selectedItemIdx))->GetToggle().SetOn(true);
        focusCamera();
        UpdateUI();
    }
    if (_targetScrollNormal) {
        AutoScroll(*_targetScrollNormal);
    }
}

void UILvUpPanelCtrl::OnItemToggle(int index) {
    if (index != _selectedItemIdx) {
        ShowPreview(false);
        _selectedItemIdx = index;
        focusCamera();
        UpdateUI();
    }
}

void UILvUpPanelCtrl::OnCostBtnCallBack() {
    const ItemOffer offer = ItemOffer::Of(*_roomData, _selectedItemIdx);
    GameDataManager& data = GameDataManager::instance();
    // Checked again at the tap. When money is short, the tap action that StyleCostButton gave the
    // button offers the advert instead.
    if (offer.IsAtTop() || data.GetMoney() < offer.price) {
        return;
    }
    ShowPreview(false);
    data.CostMoney(offer.price);
    EventManager::OnItemLevelUp().BroadCastEvent(_curBId, _curBIdx, _curRIdx, _selectedItemIdx);
    // Counts on the level-up handlers having raised the level during the broadcast. It also
    // corrects a cost button that was restyled for the old price while the money was taken.
    UpdateUI();
}

void UILvUpPanelCtrl::OnMoneyChanged() {
    // There may be no room before the drawer first opens. Only the button follows the money here;
    // the cells' badges wait for the next UpdateUI.
    if (ctrlView->IsOpen()) {
        StyleCostButton(ItemOffer::Of(*_roomData, _selectedItemIdx).price);
    }
}

void UILvUpPanelCtrl::SwitchRoom(int step) {
    const auto& rooms = GameDataManager::instance().GetBuildingData(_curBId, _curBIdx).rooms;
    const int count = static_cast<int>(rooms.size());
    int index = _curRIdx;
    do {
        // Adding the count keeps the remainder from going negative: from room 0 of 4, a step of -1
        // gives 3. The search passes over rooms not built, and ends where it began if no other is.
        index = (index + step + count) % count;
    } while (index != _curRIdx && !rooms.at(static_cast<size_t>(index)).IsBuilt());
    ShowBag(_curBId, _curBIdx, index, 0, true);
}

void UILvUpPanelCtrl::SetTagStatus(bool isOpenBuildTag) {
    const auto colorTab = [this](Image& tab, bool isActive) {
        tab.SetColor(isActive ? activeBgColor : inactiveBgColor);
        tab.GetNode().GetInChildren<Text>().SetColor(isActive ? activeTextColor
                                                              : inactiveTextColor);
    };
    colorTab(*buildTagImg, isOpenBuildTag);
    colorTab(*staffTagImg, !isOpenBuildTag);
    if (!isOpenBuildTag) {
        // Filled only when its tab is opened, and before it becomes visible.
        staffContent->UpdateStaffDomain();
    }
    buildContent->SetActive(isOpenBuildTag);
    staffContent->GetNode().SetActive(!isOpenBuildTag);
}

void UILvUpPanelCtrl::UpdateUI() {
    const ItemConfig& selected = ItemRow(_selectedItemIdx);
    int levels = 0;
    int topLevels = 0;
    for (int i = 0; i < ItemCount(); ++i) {
        const ItemOffer offer = ItemOffer::Of(*_roomData, i);
        const ItemCell& cell = *_childGOs.at(static_cast<size_t>(i));
        cell.Show(_icons.at(ItemRow(i).icon), offer, i == _selectedItemIdx);
        cell.ShowLink(selected.InteractsWith(ItemRow(i).id));
        levels += offer.level;
        topLevels += offer.topLevel;
        if (i == _selectedItemIdx) {
            ShowSelected(offer);
        }
    }
    // Two items at levels 2 of 5 and 0 of 5 fill the bar to 2 / 10 = 0.2.
    GeneralProgressor->SetValue(
        topLevels == 0 ? 0 : static_cast<float>(levels) / static_cast<float>(topLevels));
    ScrollToSelected();
}

void UILvUpPanelCtrl::ShowSelected(const ItemOffer& offer) {
    const ItemConfig& row = ItemRow(_selectedItemIdx);
    ShowItemIcon(*ChildIcon, _icons.at(row.icon));
    ChildTitle->SetText(TextManager::GetString(row.name));
    ChildDes->SetText(TextManager::GetString(row.des));
    ChildLv->SetText(fmt::format("LV.{}", std::max(offer.level, 1)));

    CostButton->GetNode().SetActive(!offer.IsAtTop());
    doneImg->SetActive(offer.IsAtTop());
    ChildBtnCost->SetText(WholePrice(offer.price));
    ChildBtnFuncName->SetText(TextManager::GetString(offer.IsBought() ? "text_5" : "text_6"));
    StyleCostButton(offer.price);

    ShowFigures(*ChildPropertyBg, offer.figures);
    ShowFigures(*GeneralPropertyBg, RoomFigures(*_roomData, offer));
    ShowPreview(!offer.IsAtTop());
}

// The level-up itself is the action that content binds to the button.
void UILvUpPanelCtrl::StyleCostButton(float price) const {
    if (price > GameDataManager::instance().GetMoney()) {
        // No hide action is given, so a tap offers the advert without closing the drawer first.
        DisableBtn(*CostButton, {});
    } else {
        EnableBtn(*CostButton, {});
    }
}

void UILvUpPanelCtrl::ScrollToSelected() {
    const int columns = BuildScroll->Content().Get<Grid>().Columns();
    const int row = _selectedItemIdx / columns + 1;
    const int rows = (ItemCount() + columns - 1) / columns;
    // 1 is the top of the list and 0 the bottom. With 10 items in 4 columns there are 3 rows: item
    // 5 is in row 2 and gives 1 - 2 / 3 = 0.33, item 9 gives 0, and the first row is set to 1,
    // where the formula would stop at 0.67.
    _targetScrollNormal = row == 1 ? 1 : 1 - static_cast<float>(row) / static_cast<float>(rows);
    _Scrolltimer = 0;
}

void UILvUpPanelCtrl::AutoScroll(float target) {
    const float position = BuildScroll->Position();
    _Scrolltimer += kScrollRate * Time::Delta();
    // A list that fits its view never moves, so the time ends the scroll too.
    const bool hasArrived = std::abs(position - target) <= kScrollTolerance || _Scrolltimer >= 1;
    // Each frame covers a growing share of what is left, and the last one lands exactly. At a rate
    // of 1.5 the timer is full after two thirds of a second.
    BuildScroll->SetPosition(hasArrived ? target : Lerp(position, target, _Scrolltimer));
    if (hasArrived) {
        // Stops the calls from OnFrame, so the list can be scrolled by hand again.
        _targetScrollNormal.reset();
    }
}

void UILvUpPanelCtrl::focusCamera() const {
    if (const Item* item = SelectedItem()) {
        EventManager::OnCameraFocus().BroadCastEvent(item->FocusTransform->Position(), FocusPos::UP,
                                                     true);
    }
}

void UILvUpPanelCtrl::ShowPreview(bool shown) const {
    // The world may have no such item, and then nothing happens.
    if (Item* item = SelectedItem(); item && shown) {
        item->ShowNextLvEffect();
    } else if (item) {
        item->HideNextLvEffect();
    }
}

int UILvUpPanelCtrl::ItemCount() const {
    // Needs the room's configuration, so ShowBag must have run.
    return static_cast<int>(_roomConfig->itemIDs.size());
}

const ItemConfig& UILvUpPanelCtrl::ItemRow(int index) const {
    const ItemID id = _roomConfig->itemIDs.at(static_cast<size_t>(index));
    return GameConfigManager::instance().ItemConfig().at(id);
}

Item* UILvUpPanelCtrl::SelectedItem() const {
    // Looked up on each call, so the answer follows the current indices at once.
    return GameManager::GetInstance().GetItem(_curBId, _curBIdx, _curRIdx, _selectedItemIdx);
}

}  // namespace marrowfen
