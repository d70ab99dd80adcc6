// Runs the campus's special events (SE), one at a time: picks one, counts its minute, tells its
// steps in the "Dialog" pop-up and pays its outcome (docs/events-and-offers.md). It lasts for the
// whole run, starts afresh on each campus, and saves nothing.
#pragma once

#include <memory>
#include <vector>

#include "core/constants/kinds.h"
#include "core/singleton_base.h"
#include "progression/offers/ad_offer.h"

namespace marrowfen {

class Popup;
class SpecialBase;
class SpecialEventLink;
struct DialogInfoDomain;

// PrePare: no event could start, and it keeps trying. Wait: the result's dialog is unanswered.
enum class SpecialEventRunState { Idle, PrePare, Running, Wait };
enum class SEStep { Normal, Success, Fail };

// Drives the events of one campus, and never ends.
Routine SpecialEvent();
// Rolls for a good or a bad event, and starts one if any can.
void StartSE();

namespace Global {
// The seconds from one event to the next.
float SpecialEventInterval();
SpecialEventType GetSpecialEventType();
}  // namespace Global

class SpecialEventManager final : public SingletonBase<SpecialEventManager>, public AdOffer {
public:
    static std::unique_ptr<SpecialEventLink> MakeLink();

    void ResetSEManager();
    void StartGoodSE() { StartFirstOf(_specialGoods); }
    void StartBadSE() { StartFirstOf(_specialBads); }
    // One second of the running event.
    void Running();
    // The event was tapped, or its time ran out. Counts only while it runs.
    void NextStep(bool isSuccess);
    // The badge was tapped.
    void ShowSEDialog() const;

    // The dialog's two buttons.
    void OkCallBack(Popup& pop);
    void AdCallBack(Popup& pop);
    // Carries out the pending outcome, if there is one.
    void GetResult(bool isAd);

    // A building's buff has run out, so its kind may be drawn again.
    void RemoveBuffType(SpecialAwardType type) { std::erase(_goodBuffTyps, type); }

    SpecialEventRunState State = SpecialEventRunState::Idle;

private:
    using Events = std::vector<std::shared_ptr<SpecialBase>>;

    void Init() override;
    AdPlacement Placement() const override;
    void OnWatched() override;

    void StartFirstOf(Events& events);
    void Begin();
    void Succeed(bool isAd);
    void Miss(bool isAd);
    DialogInfoDomain GetDomain() const;

    // The exclamation mark over a bad event.
    Ref<Node> GanTanHao;
    Events _specialGoods;
    Events _specialBads;
    std::vector<SpecialAwardType> _goodBuffTyps;
    // The running event, or the last.
    std::shared_ptr<SpecialBase> _curSpecial;
    SEStep _curStep = SEStep::Normal;
    int _timer = 0;
    Ref<Popup> _popupHandler;
};

}  // namespace marrowfen
