/*
 * Turns UI events into visible pop-ups. A handler names a pop-up, GETPopUI finds it in the cache
 * or creates it, the pop-up's controller takes the event's data, and only then is it shown. A
 * routine started by Init fills the same cache ahead of need. The two can overlap: a request
 * during the preload creates its pop-up early, and the preload then finds it there.
 */
#include "ui/pop_up_manager.h"

#include <array>

#include "core/constants/ui_const.h"
#include "core/events/event_manager.h"
#include "progression/cards/card_item_message.h"
#include "progression/cards/draw_cards.h"
#include "progression/events/dialog.h"
#include "progression/offers/ad.h"
#include "ui/loading/change_scene.h"
#include "ui/management/guan_li.h"
#include "ui/purchase_popup.h"
#include "ui/toast.h"

namespace marrowfen {
namespace {

using namespace UIConst;

// Made one a frame, so that none has to be built at the moment it is opened.
constexpr std::array kPreloaded{
    Popup_NewBuilding,  Popup_ZhaoMu,        Popup_GuanLi,     Popup_Map,
    Popup_Schedule,     Popup_Task,          Popup_AD,         Popup_Setting,
    Popup_DoubleIncome, Popup_OfflineProfit, Popup_NightToDay, Popup_ChangeScene,
    Popup_CardBag,      Popup_CardBox,       Popup_DrawCards,  Popup_CardItemMessage,
    Popup_Dialog,       Popup_SevenLogin,    Popup_Toast,
};

// Stands apart from the manager because IsInit is static and reads it without an instance.
struct PreloadState {
    bool isDone = false;
};

}  // namespace

// Returns a reference, so LoadPopup sets the flag through it, and other callers could write it
// too.
bool& PopUpManager::IsInit() {
    return Shared<PreloadState>().isDone;
}

// The events let go of a component by themselves when it is destroyed.
void PopUpManager::Init() {
    EventManager::OnShowBuildingUI().AddEventHandler(this, &PopUpManager::OnShowBuildingUI);
    EventManager::OnShowRoomUI().AddEventHandler(this, &PopUpManager::OnShowRoomUI);
    EventManager::OnPopUI().AddEventHandler(this, &PopUpManager::OnPopUI);
    EventManager::OnShowGuanLiUI().AddEventHandler(this, &PopUpManager::OnShowGuanLiUI);
    EventManager::OnShowCardItemUI().AddEventHandler(this, &PopUpManager::OnShowCardItemUI);
    EventManager::OnShowDrawCardsUI().AddEventHandler(this, &PopUpManager::OnShowDrawCardsUI);
    EventManager::OnShowADUI().AddEventHandler(this, &PopUpManager::OnShowADUI);
    EventManager::OnShowDialog().AddEventHandler(this, &PopUpManager::OnShowDialog);
    EventManager::OnShowToast().AddEventHandler(this, &PopUpManager::OnShowToast);
    EventManager::OnShowChangeScene().AddEventHandler(this, &PopUpManager::OnShowChangeScene);
    // Comes after the handlers are in place, so a request made while the preload is still running
    // is answered.
    Start(LoadPopup());
}

// Waits for the end of a frame after each name, so the 19 names take 19 such waits, and the flag
// is set only after the last. A name that is cached already costs its wait all the same.
Routine PopUpManager::LoadPopup() {
    for (const char* name : kPreloaded) {
        GETPopUI(name);
        co_await EndOfFrame();
    }
    IsInit() = true;
}

Popup& PopUpManager::GETPopUI(const std::string& uiName) {
    if (const auto cached = _popups.find(uiName); cached != _popups.end()) {
        return *cached->second;
    }
    Popup& popup = Popups::Create(uiName);
    // Reached only once Create has returned, so a name that fails leaves no entry behind. The
    // cache holds references to pop-ups that must outlive it, as later calls dereference them
    // without a check.
    _popups.emplace(uiName, &popup);
    return popup;
}

void PopUpManager::showUI(Popup& popup) {
    popup.Show(popup.showsInstantly);
}

void PopUpManager::OnShowBuildingUI(BuildingID bId, int bIdx) {
    // A request for something already built opens nothing. The callback may capture the purchase
    // by reference because Open runs it before returning.
    if (const Purchase purchase = Purchase::OfBuilding(bId, bIdx); !purchase.isBuilt()) {
        Open<PurchasePopup>(Popup_NewBuilding, [&](auto& popup) { popup.Offer(purchase); });
    }
}

void PopUpManager::OnShowRoomUI(BuildingID bId, int bIdx, int rIdx) {
    // Rooms share the pop-up of the buildings, so a room's offer overwrites whatever the last
    // building's offer put there.
    if (const Purchase purchase = Purchase::OfRoom(bId, bIdx, rIdx); !purchase.isBuilt()) {
        Open<PurchasePopup>(Popup_NewBuilding, [&](auto& popup) { popup.Offer(purchase); });
    }
}

void PopUpManager::OnShowGuanLiUI(int page) {
    Open<GuanLi>(Popup_GuanLi, [page](auto& management) { management.setTopPage(page); });
}

void PopUpManager::OnShowChangeScene(MapID id) {
    Open<ChangeScene>(Popup_ChangeScene, [id](auto& change) { change.SetNextMap(id); });
}

void PopUpManager::OnShowCardItemUI(const std::string& uiName,
                                    const std::vector<CardItemStruct>& cards) {
    // The name comes with the event, so several pop-ups can use this path, provided that each
    // carries a CardItemMessage on its node.
    Open<CardItemMessage>(uiName, [&](auto& message) { message.ShowCardMessage(cards); });
}

void PopUpManager::OnShowDrawCardsUI(const std::string& uiName,
                                     const std::vector<CardConfig>& cards) {
    Open<DrawCards>(uiName, [&](auto& draw) { draw.OnShow(cards); });
}

void PopUpManager::OnShowADUI(int page, float factor) {
    Open<AD>(Popup_AD, [&](AD& offer) { offer.SetPage(page, factor); });
}

void PopUpManager::OnShowDialog(const DialogInfoDomain& domain) {
    Open<Dialog>(Popup_Dialog, [&](Dialog& dialog) { dialog.Init(domain); });
}

void PopUpManager::OnShowToast(const std::string& uiName, const std::string& message) {
    // The message is handed over before the show, which lets the toast tell whether an earlier
    // message is still visible and restart its time.
    Open<Toast>(uiName, [&](Toast& toast) { toast.OnShow(message); });
}

}  // namespace marrowfen
