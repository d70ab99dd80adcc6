// The base of the pop-ups that are built round one advert button. They last for the whole run.
#pragma once

#include "core/events/ui_f_event_auto_release.h"
#include "progression/offers/ad_offer.h"

namespace marrowfen {

class Button;
class Popup;

class AdvertPopup : public UIFEventAutoRelease, public AdOffer {
public:
    static void Describe(Fields<AdvertPopup>& fields);

protected:
    // An override calls this too.
    void OnCreate() override;

    // Each time the pop-up begins to show.
    virtual void OnShow() = 0;
    // The advert button's action.
    virtual void WatchAd();
    // What the action "OnClose" does, once no advert is playing.
    virtual void Close();
    // Whether the offer still stands. While it does not, no notice enables the button.
    virtual bool MayWatch() const { return true; }

    void EnableAdvertButton(bool isLoaded);
    Popup& GetPopup() const;

    Ref<Button> adBtn;

private:
    void OnAdLoaded(bool isLoaded);
    void OnAdvertButton();
    void OnClose();
};

}  // namespace marrowfen
