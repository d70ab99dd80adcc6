/*
 * Shows one page of the advert pop-up and pays its award, after the advert or at once during the
 * tutorial. SetPage must come before the pop-up is shown, because OnShow and Award read the page
 * and factor it stores. getData keeps the amount in the page, and WatchAd and OnWatched pay it
 * from there. Paying and refusing both end in Close.
 */
#include "progression/offers/ad.h"

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "core/tutorial_link.h"
#include "data/card_factors.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/widgets/popup.h"
#include "progression/flying_reward.h"
#include "progression/offers/ad_locations.h"
#include "progression/offers/ads_behaviour_base.h"
#include "progression/offers/ads_manager.h"
#include "world/clock/time_manager.h"

namespace marrowfen {

void AD::AdDesc::Describe(Fields<AdDesc>& fields) {
    fields.Field("tip", &AdDesc::tip).Field("desc", &AdDesc::desc);
    fields.Field("watchAdDesc", &AdDesc::watchAdDesc);
}

void AD::AdDomain::Describe(Fields<AdDomain>& fields) {
    fields.Field("title", &AdDomain::title).Field("adDescList", &AdDomain::adDescList);
    fields.Field("refuseDesc", &AdDomain::refuseDesc).Field("sp", &AdDomain::sp);
    fields.Field("adsType", &AdDomain::adsType);
}

void AD::Describe(Fields<AD>& fields) {
    fields.Inherit<AdvertPopup>()
        .Field("titleText", &AD::titleText)
        .Field("desText", &AD::desText)
        .Field("IconImg", &AD::IconImg)
        .Field("awardText", &AD::awardText)
        .Field("tipText", &AD::tipText)
        .Field("watchAdText", &AD::watchAdText)
        .Field("refuseText", &AD::refuseText)
        .Field("Domains", &AD::Domains)
        .Action("RefuseBtn", &AD::RefuseBtn);
}
MARROWFEN_COMPONENT(AD);

void AD::SetPage(int page, float incomeFactor) {
    _page = page;
    factor = incomeFactor;
}

void AD::OnShow() {
    Log::Info("factor={}", factor);
    // The cast turns a negative page into a huge number, so this one test refuses -1 as well as a
    // page past the end.
    if (static_cast<size_t>(_page) >= Domains.size()) {
        return;
    }
    // While the tutorial runs the gift comes without an advert, so its button shows none.
    const bool isFree = Tutorial().IsRunning();
    EnableAdvertButton(isFree);
    adBtn->GetNode().At("Icon").SetActive(!isFree);
    const AdDomain& page = Page();
    titleText->SetText(TextManager::GetString(page.title));
    IconImg->SetSprite(page.sp);
    refuseText->SetText(TextManager::GetString(page.refuseDesc));
    if (!page.adDescList.empty()) {
        ShowPitch(Rng().Pick(page.adDescList));
        // Hands over the award and this pop-up. The label and the amount to pay are not set here
        // but in getData.
        NetworkManager::GetInstance().PostGetGameData(Placement().loc, Award(), this);
    }
    // The lack-of-money offer starts its cool-down on being shown, so refusing it does not bring
    // it straight back.
    if (page.adsType == AdsBehaviourTypeEnum::LackMoney) {
        CountAdvert();
    }
}

void AD::ShowPitch(const AdDesc& curDesc) const {
    tipText->SetText(TextManager::GetString(curDesc.tip));
    desText->SetText(TextManager::GetString(curDesc.desc));
    watchAdText->SetText(TextManager::GetString(curDesc.watchAdDesc));
}

float AD::Award() const {
    const bool isFirst = Config::isFirstLogin();
    const auto income = static_cast<float>(GameDataManager::instance().GetAdIncome(isFirst));
    // With a card factor of 1.2, an income of 500 and a page factor of 2 the award is 1200; at the
    // first login the page factor is left out and it is 600.
    return CardSystem::GetInCome(CardSystem::CardInComeType::AD, ToInt(Page().adsType)) * income *
           (isFirst ? 1 : factor);
}

void AD::getData(float value) {
    awardText->SetText("+" + OneDecimal(value));
    // The full value is kept for the payment, while the label shows it with one decimal.
    Domains.at(static_cast<size_t>(_page)).awardValue = value;
}

AdPlacement AD::Placement() const {
    const AdPlacement* placement = AdLocations::Of(Page().adsType);
    // Not every type needs a placement of its own in the table, so the lookup is tested before it
    // is copied out.
    if (!placement) {
        Fail("page {} of the advert pop-up names no offer", _page);
    }
    return *placement;
}

void AD::WatchAd() {
    if (Tutorial().IsRunning()) {
        // The tutorial pays without an advert and starts no cool-down.
        FlyMoney(Page().awardValue);
        Close();
    } else {
        ShowAdvert();
        // The cool-down starts when the advert is asked for, not when it has been watched.
        CountAdvert();
    }
}

void AD::CountAdvert() const {
    const float coolDown = AdsManager::CoolDownOf(Page().adsType, false);
    // An offer with a vehicle delays that vehicle; one without falls back on the lack-of-money
    // timer.
    if (AdsBehaviourBase* vehicle = AdsManager::GetInstance().VehicleOf(Page().adsType)) {
        vehicle->ReSetDelayTime(coolDown);
    } else {
        TimeManager::GetInstance().LackMoneyTimer = coolDown;
    }
}

void AD::OnWatched() {
    PlayRewardSound(adBtn->GetNode());
    // The payment holds a copy of the amount and no node, so the pop-up can close right after.
    FlyMoney(Page().awardValue);
    Close();
}

void AD::RefuseBtn() {
    // Refusing does nothing while an advert plays, so the pop-up stays open until the advert is
    // settled.
    if (!IsAdvertPlaying()) {
        AdsManager::SaveRefuseCount(Placement().loc);
        Close();
    }
}

void AD::Close() {
    AdvertPopup::Close();
    EventManager::OnAdsClose().BroadCastEvent(Page().adsType);
    // Closing any page ends the first login, so later awards use the page factor.
    Config::isFirstLogin() = false;
}

}  // namespace marrowfen
