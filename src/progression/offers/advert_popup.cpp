/*
 * Ties one advert button to the loading of rewarded adverts. The actions of the advert and close
 * buttons pass the IsAdvertPlaying check here before they reach the virtual WatchAd and Close, so
 * an override needs no such check.
 */
#include "progression/offers/advert_popup.h"

#include "core/events/event_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/widgets/popup.h"
#include "services/adverts/ad_manager.h"

namespace marrowfen {

void AdvertPopup::Describe(Fields<AdvertPopup>& fields) {
    fields.Field("adBtn", &AdvertPopup::adBtn);
    fields.Action("WatchAd", &AdvertPopup::OnAdvertButton).Action("OnClose", &AdvertPopup::OnClose);
}

void AdvertPopup::OnCreate() {
    AutoRelease(EventManager::OnAdLoaded().Subscribe(this, &AdvertPopup::OnAdLoaded));
    // Its first use starts the loading, so that an advert is there by the first offer.
    AdManager::GetInstance();
    GetPopup().onShowStart.Add(*this, [this] {
        // First, because it prepares the offer that MayWatch is then asked about.
        OnShow();
        EnableAdvertButton(AdManager::GetInstance().IsRewardLoaded());
    });
}

void AdvertPopup::OnAdLoaded(bool isLoaded) {
    Log::Debug("接收到广告加载消息{}", isLoaded);
    EnableAdvertButton(isLoaded);
}

void AdvertPopup::OnAdvertButton() {
    if (!IsAdvertPlaying()) {
        WatchAd();
    }
}

void AdvertPopup::OnClose() {
    if (!IsAdvertPlaying()) {
        Close();
    }
}

void AdvertPopup::Close() {
    GetPopup().Hide();
}

void AdvertPopup::WatchAd() {
    // The result is not used: the click is sent even when no advert starts.
    ShowAdvert();
    Placement().SendButtonClick();
}

void AdvertPopup::EnableAdvertButton(bool isLoaded) {
    // It only ever enables. A notice of false leaves the button as it is, so turning it off is up
    // to the subclass.
    if (isLoaded && MayWatch()) {
        adBtn->SetInteractable(true);
    }
}

Popup& AdvertPopup::GetPopup() const {
    return GetNode().Get<Popup>();
}

}  // namespace marrowfen
