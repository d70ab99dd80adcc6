// The controller of the pop-up "NewBuilding", which sells a building or a room.
#pragma once

#include "engine/widgets/popup.h"
#include "ui/purchase.h"

namespace marrowfen {

class PurchasePopup final : public Component {
public:
    // Fills the pop-up and turns the camera to the site; the pop-up manager then shows it.
    void Offer(const Purchase& purchase);

private:
    Popup& GetPopup() const { return GetNode().Get<Popup>(); }
    void SetUI(const std::vector<StudentPropertyName>& properties) const;
    void FocusOn(Vec3 site);
    void Buy(const Purchase& purchase) const;
    static void ShowGuide();
};

}  // namespace marrowfen
