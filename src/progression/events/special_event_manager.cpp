/*
 * Drives one event at a time through its states. StartFirstOf picks an event that can trigger and
 * Begin sets Running, or PrePare is set if there is none; NextStep moves to Wait and shows the
 * result; a dialog button then leads to GetResult, which returns to Idle and settles the outcome.
 * NextStep and GetResult test the state first, so a repeated tap changes nothing. Init must
 * precede ResetSEManager, because the bad events are built with the mark it creates.
 */
#include "progression/events/special_event_manager.h"

#include <algorithm>

#include "core/constants/config.h"
#include "core/events/dialog_info_domain.h"
#include "core/events/event_manager.h"
#include "core/global.h"
#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "engine/base/log.h"
#include "engine/widgets/popup.h"
#include "presentation/effect_manager.h"
#include "progression/events/special_bad.h"
#include "progression/events/special_good.h"
#include "progression/offers/ad_locations.h"
#include "world/game_manager.h"
#include "world/world_links.h"

namespace marrowfen {
namespace {

class ManagerLink final : public SpecialEventLink {
public:
    // An answer counts as success, and has no effect unless an event is running.
    void Answer() override { SpecialEventManager::instance().NextStep(true); }
    void RemoveBuffType(SpecialAwardType type) override {
        SpecialEventManager::instance().RemoveBuffType(type);
    }
};

DialogInfoDomain InfoOf(SEStep step, const SpecialDialogConfig& dialog,
                        const SpecialAwardDomain& award) {
    return {.title = dialog.title,
            .des = dialog.des,
            .okBtnText = dialog.okBtnText,
            .adBtnText = dialog.adBtnText,
            .adType = ToInt(step),
            .awardType = award.type,
            .awardValue = award.value,
            .awardDes = award.des,
            .imageId = dialog.imageId};
}

void HideBadges() {
    // Relies on the names being numbered without gaps from 0; a badge numbered after PropertyBuff
    // would not be hidden here.
    for (int badge = 0; badge <= ToInt(LeftUIName::PropertyBuff); ++badge) {
        const auto name = static_cast<LeftUIName>(badge);
        Log::Info("step:{}", EnumName(name));
        EventManager::OnLeftUIHide().BroadCastEvent(name);
    }
}

}  // namespace

std::unique_ptr<SpecialEventLink> SpecialEventManager::MakeLink() {
    return std::make_unique<ManagerLink>();
}

void SpecialEventManager::Init() {
    GanTanHao = &Instantiate("Prefabs/SERole/Gantanhao", &EffectManager::GetInstance().GetNode());
    GanTanHao->SetActive(false);
}

void SpecialEventManager::ResetSEManager() {
    // _curSpecial is kept after an event ends, so this also runs when the last one is long over.
    if (_curSpecial) {
        HideBadges();
        GanTanHao->SetActive(false);
    }
    // The old event stays in _curSpecial until the next start; leaving Running and Wait is what
    // stops it from being answered.
    State = SpecialEventRunState::Idle;

    const GameConfigManager& tables = GameConfigManager::instance();
    _specialGoods.clear();
    for (const GoodSpecialConfig& row : tables.GoodSpecialConfig()) {
        // One candidate per pair of row and building kind: a row with three ids gives three
        // events. The bad ones below are made per building instead.
        for (const BuildingID building : row.buildingIds) {
            _specialGoods.push_back(std::make_shared<SpecialGood>(row, building));
        }
    }
    Global::Shuffle(_specialGoods);

    _specialBads.clear();
    for (const BadSpecialConfig& row : tables.BadSpecialConfig()) {
        for (const auto& building : GameManager::GetInstance().GetBuildings(row.buildingId)) {
            _specialBads.push_back(std::make_shared<SpecialBad>(row, *building, *GanTanHao));
        }
    }
    Global::Shuffle(_specialBads);
    _goodBuffTyps.clear();
}

void SpecialEventManager::StartFirstOf(Events& events) {
    // A second event would strand the first one's fish or students.
    if (State == SpecialEventRunState::Running || State == SpecialEventRunState::Wait) {
        return;
    }
    // The search stops at the first event that can trigger, so a bad one goes on to Begin with the
    // cast it has just made.
    const auto ready = std::ranges::find_if(events, &SpecialBase::CanTrigger);
    if (ready == events.end()) {
        // PrePare makes the routine try again after a tick, where Idle would cost a whole new gap.
        State = SpecialEventRunState::PrePare;
        return;
    }
    // Copied before the rotation, which changes what ready points at: with B ready, A B C D
    // becomes A C D B.
    _curSpecial = *ready;
    // To the back, so that the others have their turn first.
    std::rotate(ready, ready + 1, events.end());
    Begin();
}

void SpecialEventManager::Begin() {
    _curSpecial->ResetAward(_goodBuffTyps);
    _curStep = SEStep::Normal;
    _timer = 0;
    if (!_curSpecial->Begin()) {
        // No badge has been shown yet, so going back to Idle is all the undoing needed; the
        // routine then waits out a new gap.
        State = SpecialEventRunState::Idle;
        return;
    }
    State = SpecialEventRunState::Running;
    EventManager::OnLeftUIShow().BroadCastEvent(_curSpecial->Badge(), Config::SPECIAL_INTERVAL);
}

void SpecialEventManager::Running() {
    // The count goes on while a card is open, so an event that is overdue by then fails on the
    // first call after the card closes.
    if (++_timer >= Config::SPECIAL_INTERVAL && !CardSystem::CardIsOpen()) {
        NextStep(false);
    }
}

void SpecialEventManager::NextStep(bool isSuccess) {
    if (State != SpecialEventRunState::Running) {
        return;
    }
    EventManager::OnLeftUIHide().BroadCastEvent(_curSpecial->Badge());
    State = SpecialEventRunState::Wait;
    // State and step are both set before the dialog is shown, since ShowSEDialog tests the one and
    // GetDomain picks its texts by the other.
    _curStep = isSuccess ? SEStep::Success : SEStep::Fail;
    ShowSEDialog();
}

void SpecialEventManager::ShowSEDialog() const {
    if (State == SpecialEventRunState::Running || State == SpecialEventRunState::Wait) {
        EventManager::OnShowDialog().BroadCastEvent(GetDomain());
    }
}

DialogInfoDomain SpecialEventManager::GetDomain() const {
    const SpecialBase& event = *_curSpecial;
    switch (_curStep) {
        case SEStep::Normal: return InfoOf(_curStep, event.normal, event.normalAwardDomain);
        case SEStep::Success: return InfoOf(_curStep, event.success, event.successAwardDomain);
        default: return InfoOf(_curStep, event.fail, event.failAwardDomain);
    }
}

void SpecialEventManager::OkCallBack(Popup& pop) {
    // Ignored during an advert: settling now would leave Wait, and the watched advert would then
    // bring nothing.
    if (!IsAdvertPlaying()) {
        pop.Hide();
        GetResult(false);
    }
}

void SpecialEventManager::AdCallBack(Popup& pop) {
    // Kept because OnWatched is called without the pop-up.
    _popupHandler = &pop;
    ShowAdvert();
}

AdPlacement SpecialEventManager::Placement() const {
    return AdLocations::kSpecialEvent;
}

void SpecialEventManager::OnWatched() {
    _popupHandler->Hide();
    GetResult(true);
}

void SpecialEventManager::GetResult(bool isAd) {
    if (State != SpecialEventRunState::Wait) {
        return;
    }
    // Set before the outcome is carried out, because Miss may call Begin, which sets Running and
    // must have the last word.
    State = SpecialEventRunState::Idle;
    if (_curStep == SEStep::Success) {
        Succeed(isAd);
    } else {
        Miss(isAd);
    }
}

void SpecialEventManager::Succeed(bool isAd) {
    const SpecialAwardDomain& award = _curSpecial->successAwardDomain;
    const auto* good = dynamic_cast<const SpecialGood*>(_curSpecial.get());
    if (good && award.isBuff()) {
        // StartBuff takes the place of End here. The type is removed before it is added, so a
        // renewed buff is listed once.
        good->StartBuff(isAd);
        RemoveBuffType(award.type);
        _goodBuffTyps.push_back(award.type);
    } else {
        _curSpecial->End();
        // An advert doubles the award: 300 becomes 600.
        _curSpecial->GetAward(award.type, isAd ? award.value * 2 : award.value);
    }
}

// An advert gives a good event another minute, and lets a bad one off its penalty.
void SpecialEventManager::Miss(bool isAd) {
    const bool isGood = _curSpecial->type == SpecialEventType::Good;
    // A missed good event costs nothing, so its fail award is shown but not paid here.
    if (!isGood && !isAd) {
        _curSpecial->GetAward(_curSpecial->failAwardDomain.type,
                              _curSpecial->failAwardDomain.value);
    }
    _curSpecial->End();
    if (isGood && isAd) {
        // Starts the same event over with newly drawn awards and the timer at 0, without asking
        // CanTrigger again.
        Begin();
    }
}

}  // namespace marrowfen
