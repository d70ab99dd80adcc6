// The "AD" pop-up: money for an advert, offered by the schoolmaster, by the advert car, or by a buy
// button that the player cannot afford. Each has its page.
#pragma once

#include <string>
#include <vector>

#include "core/constants/kinds.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "progression/offers/advert_popup.h"
#include "services/network/network_manager.h"

namespace marrowfen {

class AD final : public AdvertPopup, public NetworkManager::IDataListener {
public:
    // One way of putting the offer.
    struct AdDesc {
        static void Describe(Fields<AdDesc>& fields);

        std::string tip;
        std::string desc;
        std::string watchAdDesc;
    };

    struct AdDomain {
        static void Describe(Fields<AdDomain>& fields);

        std::string title;
        std::vector<AdDesc> adDescList;
        std::string refuseDesc;
        Asset<Sprite> sp;
        // What the page showed last, and so pays.
        float awardValue = 0;
        AdsBehaviourTypeEnum adsType = AdsBehaviourTypeEnum::None;
    };

    static void Describe(Fields<AD>& fields);

    // Before it is shown.
    void SetPage(int page, float incomeFactor);

    void getData(float value) override;
    void failure(float value) override { getData(value); }

private:
    void OnShow() override;
    void WatchAd() override;
    AdPlacement Placement() const override;
    void OnWatched() override;
    void Close() override;

    void RefuseBtn();
    void ShowPitch(const AdDesc& curDesc) const;
    float Award() const;
    void CountAdvert() const;
    const AdDomain& Page() const { return Domains.at(static_cast<size_t>(_page)); }

    Ref<Text> titleText;
    Ref<Text> desText;
    Ref<Image> IconImg;
    Ref<Text> awardText;
    Ref<Text> tipText;
    Ref<Text> watchAdText;
    Ref<Text> refuseText;
    std::vector<AdDomain> Domains;
    int _page = 0;
    float factor = 1;
};

}  // namespace marrowfen
