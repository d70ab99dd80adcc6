/*
 * Presents a Purchase in the pop-up and carries out the sale. Offer fills in the texts, the
 * picture, the properties and the price, gives the button its action and turns the camera to the
 * site. Buy checks the offer again, charges, has the thing built and hides the pop-up. For an
 * offer with a site, the start of the hiding sends the camera back and its end leads on to the
 * guide.
 */
#include "ui/purchase_popup.h"

#include "core/events/event_manager.h"
#include "core/number_text.h"
#include "core/tutorial_link.h"
#include "data/config/text_manager.h"
#include "data/game_data_manager.h"
#include "engine/content/fields.h"
#include "ui/cost_button.h"

namespace marrowfen {
namespace {

constexpr int kPropertyRows = 3;
constexpr float kGuideDelay = 0.1F;

// The five needs, and then income.
std::string GetPropertyName(int index) {
    // Index 0 reads text_14 and index 3 reads text_17. An index equal to kStudentPropertyCount is
    // accepted as well, because income stands right after the needs. Anything else gives an empty
    // string.
    constexpr int kFirstText = 14;
    const bool isKnown = index >= 0 && index <= kStudentPropertyCount;
    return isKnown ? TextManager::GetString(fmt::format("text_{}", kFirstText + index)) : "";
}

void ShowAtNativeSize(Image& image, const std::string& path) {
    image.LoadSprite(path);
    image.SetNativeSize();
}

}  // namespace

MARROWFEN_COMPONENT(PurchasePopup);

void PurchasePopup::Offer(const Purchase& purchase) {
    const Popup& popup = GetPopup();
    popup.labels.at(0)->SetText(TextManager::GetString(purchase.name));
    popup.labels.at(1)->SetText(TextManager::GetString(purchase.description));
    popup.labels.at(2)->SetText(TextManager::GetString("text_6"));
    popup.labels.at(3)->SetText(TextManager::GetString("text_5") + ":");
    ShowAtNativeSize(*popup.images.at(0), purchase.picture);
    SetUI(purchase.properties);

    Button& button = *popup.buttons.at(0);
    button.SetLabel(OneDecimal(purchase.price));
    // Money equal to the price is enough. With less, the button gets an action that only hides the
    // pop-up.
    if (GameDataManager::instance().GetMoney() < purchase.price) {
        DisableBtn(button, [this] { GetPopup().Hide(); });
    } else {
        // The purchase is copied into the action, which runs long after the caller's own object
        // has gone.
        EnableBtn(button, [this, purchase] { Buy(purchase); });
    }
    if (purchase.focus) {
        FocusOn(*purchase.focus);
    }
}

void PurchasePopup::SetUI(const std::vector<StudentPropertyName>& properties) const {
    const int count = static_cast<int>(properties.size());
    if (count == 0 || count > kPropertyRows) {
        return;
    }
    const Node& rows = GetNode().At("Container/Content/propertyGroup/property");
    for (int i = 0; i < kPropertyRows; ++i) {
        Node& row = rows.Child(i);
        // Rows beyond the count are switched off, since an earlier offer may have used them: two
        // properties fill rows 0 and 1 and hide row 2.
        row.SetActive(i < count);
        if (i < count) {
            const int property = ToInt(properties[static_cast<size_t>(i)]);
            row.GetInChildren<Text>().SetText(GetPropertyName(property));
            ShowAtNativeSize(row.GetInChildren<Image>(),
                             fmt::format("Image/property/{}", property));
        }
    }
}

void PurchasePopup::FocusOn(Vec3 site) {
    Popup& popup = GetPopup();
    // The view is saved only while the pop-up is closed. An offer made while it is open finds the
    // camera already zoomed to a site, and saving then would lose the size to go back to.
    if (!popup.IsOpen()) {
        EventManager::OnCameraSavePre().BroadCastEvent();
    }
    EventManager::OnCameraFocus().BroadCastEvent(site, FocusPos::Center, true);
    popup.onHideStart.Set(*this, [] { EventManager::OnCameraRecover().BroadCastEvent(); });
    popup.onHideFinish.Set(*this, [this] { After(kGuideDelay, ShowGuide); });
}

void PurchasePopup::Buy(const Purchase& purchase) const {
    GameDataManager& data = GameDataManager::instance();
    // Checked again at the press, as the thing may have been built or the money spent since the
    // offer was made.
    if (purchase.isBuilt() || data.GetMoney() < purchase.price) {
        return;
    }
    // Charged ahead of the build event, so its handlers run with the price already taken.
    data.CostMoney(purchase.price);
    purchase.build();
    GetPopup().Hide();
}

void PurchasePopup::ShowGuide() {
    Tutorial().TriggerGuideInGame(GuideId::UpToStar);
}

}  // namespace marrowfen
