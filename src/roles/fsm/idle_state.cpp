/*
 * Chooses the idle clip on entry, trying the desk first, then the carried prop, then a random
 * standing clip.
 */
#include "roles/fsm/idle_state.h"

#include <algorithm>

#include "core/constants/action_name.h"
#include "core/global.h"
#include "roles/role.h"
#include "world/game_manager.h"

namespace marrowfen::FSM {
namespace {

constexpr std::array kDesks{ItemID::DengJiChu, ItemID::GongWei, ItemID::WenZhenTai,
                            ItemID::YanKe,     ItemID::YaKe,    ItemID::QianTai};

}  // namespace

void IdleState::onEnter(StateRequest request) {
    FSMState::onEnter(std::move(request));
    // The machine compares this with the prop shown later, so a repeated idle request goes through
    // once the prop has changed.
    RoleObjName = _role.GetObjectShow();
    if (IsAtOwnDesk()) {
        _role.PlayAni(Rng().Pick(ActionName::DaiJi_Zuo));
    } else if (RoleObjName.starts_with("Dj_005")) {
        _role.PlayAni(ActionName::DaiJi_XiangZi);
    } else if (RoleObjName.starts_with("Dj_006")) {
        _role.PlayAni(ActionName::DaiJi_KangBao);
    } else {
        _role.PlayAni(Rng().Pick(ActionName::DaiJi_Zhan));
    }
}

bool IdleState::IsAtOwnDesk() const {
    // The uid is checked before GetItem looks it up. A student gets false even when its target is
    // one of the desk items.
    if (_role.RoleId == RoleID::XueSheng || !Global::IsItem(_role.TargetUid)) {
        return false;
    }
    const ItemID item = GameManager::GetInstance().GetItem(_role.TargetUid).id;
    return std::find(kDesks.begin(), kDesks.end(), item) != kDesks.end();
}

}  // namespace marrowfen::FSM
