/*
 * Brings in a visitor who heads for one facility and takes the OutSchool step when there is
 * nowhere to go. Init builds the event and dresses the model; OnFirstFrame then chooses the
 * facility and starts the event, and does neither if Init has not made one.
 */
#include "roles/visitors/customer.h"

#include "core/events/event_manager.h"
#include "core/events/obj_ui_parameter.h"
#include "core/global.h"
#include "engine/content/fields.h"
#include "roles/events/room_visit.h"
#include "roles/pace.h"
#include "world/clock/time_manager.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

// A visitor has no needs: every use shows the ring and pays.
class RE_Customer final : public RE::RoomVisit {
public:
    explicit RE_Customer(Customer& customer)
        : RoomVisit(customer, {.forStaff = 5, .forItem = 10}), _customer(customer) {}

private:
    Room* GetRoom() const override {
        return GameManager::GetInstance().GetMinRoleRoom(role.TargetRoomId);
    }
    void OnNowhereToGo() override { EnterEvent(OutSchool); }
    void showHeadUI(float checkTime) override { _customer.ShowMyCircleUI(checkTime); }
    void addValue() override { PayForUse(); }

    Customer& _customer;
};

}  // namespace

MARROWFEN_COMPONENT(Customer);

RoomID Customer::GetBusinessRoom() {
    std::vector facilities{RoomID::CanteenRoom, RoomID::ShopRoom,      RoomID::DeliveryRoom,
                           RoomID::ClinicRoom,  RoomID::TuShuGuanRoom, RoomID::TiYuGuanRoom};
    Global::Shuffle(facilities);
    // Taking the first match after the shuffle leaves the choice to chance: with just the shop and
    // the clinic open, whichever was shuffled ahead wins.
    for (const RoomID id : facilities) {
        const GameManager::Rooms& rooms = GameManager::GetInstance().GetRoomsByRoomId(id);
        // Only the first room of a kind is looked at, and the empty check has to come before
        // front().
        if (!rooms.empty() && rooms.front()->IsBuilt && TimeManager::GetInstance().IsBusiness(id)) {
            return id;
        }
    }
    return {};
}

Customer::Customer() = default;
Customer::~Customer() = default;

void Customer::OnCreate() {
    Role::OnCreate();
    RoleId = RoleID::Customer;
    Pace::Walk(*AI, Pace::StudentSpeed());
    // The wardrobe changes clothes on the renderers gathered here, so this has to happen before
    // Init dresses the model.
    _wardrobe.Adopt(Body());
}

void Customer::Init() {
    Role::Init();
    _visit = std::make_unique<RE_Customer>(*this);
    _wardrobe.ShowChefsWhites(false);
    _wardrobe.WearRandomClothes(false);
    SetObjectShow(Props::kNone);
}

void Customer::OnFirstFrame() {
    Role::OnFirstFrame();
    if (_visit) {
        // The target comes first, because the event looks its room up by role.TargetRoomId.
        SetRoomTarget(GetBusinessRoom());
        SetRoleEvent(*_visit);
    }
}

void Customer::ShowMyCircleUI(float checkTime) {
    EventManager::OnShowObjUI().BroadCastEvent(GetNode(), CircleProgressParameter(checkTime));
}

}  // namespace marrowfen
