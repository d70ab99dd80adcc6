/*
 * Defines the accessors that the header declares, each returning a reference to an event kept in
 * the runtime's shared storage. The macro gives every accessor its own local Slot type, and that
 * type selects the stored object. OnMoneyChanged and OnDiamondChanged have the same event type, so
 * sharing by that type alone would merge them, and a diamond notice would also reach the money
 * handlers.
 */
#include "core/events/event_manager.h"

#include "engine/scene/runtime.h"

// Each function owns one event of the type it is declared with.
#define MARROWFEN_EVENT(Name)                                \
    decltype(Name()) Name() {                                \
        struct Slot {                                        \
            std::remove_reference_t<decltype(Name())> event; \
        };                                                   \
        return Shared<Slot>().event;                         \
    }

namespace marrowfen::EventManager {

// The macro reads the return type from the header, so an event must be declared there before its
// line here compiles. That type is a reference, which is stripped so that Slot holds the event
// itself. Each line expands to a whole function, hence no semicolon.
MARROWFEN_EVENT(OnMoneyChanged)
MARROWFEN_EVENT(OnDiamondChanged)
MARROWFEN_EVENT(OnEarnChanged)
MARROWFEN_EVENT(OnMapStarChange)
MARROWFEN_EVENT(OnStudentInfoChange)
MARROWFEN_EVENT(OnStudentRegister)
MARROWFEN_EVENT(OnStudentBiYe)
MARROWFEN_EVENT(OnStudentTuiXue)

MARROWFEN_EVENT(OnShowBuildingUI)
MARROWFEN_EVENT(OnShowRoomUI)
MARROWFEN_EVENT(OnShowBagUI)
MARROWFEN_EVENT(OnHideBagUI)
MARROWFEN_EVENT(OnBuildingCreate)
MARROWFEN_EVENT(OnRoomCreate)
MARROWFEN_EVENT(OnItemLevelUp)
MARROWFEN_EVENT(OnItemShowNextLv)
MARROWFEN_EVENT(OnItemHideNextLv)

MARROWFEN_EVENT(OnHourLater)
MARROWFEN_EVENT(OnCheckBusiness)
MARROWFEN_EVENT(OnCheckLackWorker)
MARROWFEN_EVENT(OnGuYong)
MARROWFEN_EVENT(OnJieGu)
MARROWFEN_EVENT(OnJieGuCostHighest)

MARROWFEN_EVENT(OnPopUI)
MARROWFEN_EVENT(OnShowToast)
MARROWFEN_EVENT(OnShowCardItemUI)
MARROWFEN_EVENT(OnShowDrawCardsUI)
MARROWFEN_EVENT(OnShowGuanLiUI)
MARROWFEN_EVENT(OnShowADUI)
MARROWFEN_EVENT(OnShowChangeScene)
MARROWFEN_EVENT(OnShowDialog)

MARROWFEN_EVENT(OnCameraFocus)
MARROWFEN_EVENT(OnCameraStartFollow)
MARROWFEN_EVENT(OnCameraEndFollow)
MARROWFEN_EVENT(OnCameraSavePre)
MARROWFEN_EVENT(OnCameraRecover)
MARROWFEN_EVENT(OnMoveCamera)

MARROWFEN_EVENT(OnAdsArrive)
MARROWFEN_EVENT(OnAdsClose)
MARROWFEN_EVENT(OnAdLoaded)
MARROWFEN_EVENT(OnNightToDay)

MARROWFEN_EVENT(OnResetUI)
MARROWFEN_EVENT(OnShowObjUI)
MARROWFEN_EVENT(OnShowEarnUI)
MARROWFEN_EVENT(OnLeftUIShow)
MARROWFEN_EVENT(OnLeftUIHide)
MARROWFEN_EVENT(OnTaskRedPointShow)
MARROWFEN_EVENT(OnRefreshTaskUI)
MARROWFEN_EVENT(OnShowBuildingRedPoint)
MARROWFEN_EVENT(OnShowPropertyRedPoint)
MARROWFEN_EVENT(OnCardRedPointShow)
MARROWFEN_EVENT(OnShowDoubleIncomeTime)

}  // namespace marrowfen::EventManager
