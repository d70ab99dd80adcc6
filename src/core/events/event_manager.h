// The game's events: notices that several parts follow. Each lives as long as the runtime. A
// command with one obvious receiver calls that manager instead.
#pragma once

#include <string>
#include <vector>

#include "core/constants/ids.h"
#include "core/constants/kinds.h"
#include "core/events/f_event.h"
#include "engine/base/geometry.h"

namespace marrowfen {

class Node;
class ObjUIParameter;
struct CardConfig;
struct CardItemStruct;
struct DialogInfoDomain;

namespace EventManager {

// The purse and the campus's figures.
FEvent<>& OnMoneyChanged();
FEvent<>& OnDiamondChanged();
FEvent<>& OnEarnChanged();
FEvent<>& OnMapStarChange();
FEvent<>& OnStudentInfoChange();
FEvent<>& OnStudentRegister();
FEvent<>& OnStudentBiYe();    // graduated
FEvent<>& OnStudentTuiXue();  // dropped out

// Purchases. The numbers are the building's, the room's and the item's index.
FEvent<BuildingID, int>& OnShowBuildingUI();
FEvent<BuildingID, int, int>& OnShowRoomUI();
FEvent<BuildingID, int, int, int>& OnShowBagUI();  // the level-up drawer
FEvent<>& OnHideBagUI();
FEvent<BuildingID, int>& OnBuildingCreate();
FEvent<BuildingID, int, int>& OnRoomCreate();
FEvent<BuildingID, int, int, int>& OnItemLevelUp();
FEvent<int>& OnItemShowNextLv();
FEvent<int>& OnItemHideNextLv();

// The clock and the staff. The number is a building's index, or -1 to let the handler choose.
FEvent<>& OnHourLater();
FEvent<>& OnCheckBusiness();
FEvent<>& OnCheckLackWorker();
FEvent<RoleID, int>& OnGuYong();                  // hire
FEvent<std::vector<BuildingID>, int>& OnJieGu();  // dismiss
FEvent<>& OnJieGuCostHighest();                   // dismiss the best paid

// Pop-ups. A leading text is the pop-up's name.
FEvent<std::string>& OnPopUI();
FEvent<std::string, std::string>& OnShowToast();
FEvent<std::string, std::vector<CardItemStruct>>& OnShowCardItemUI();
FEvent<std::string, std::vector<CardConfig>>& OnShowDrawCardsUI();
FEvent<int>& OnShowGuanLiUI();     // the management pop-up's page
FEvent<int, float>& OnShowADUI();  // page, reward factor
FEvent<MapID>& OnShowChangeScene();
FEvent<DialogInfoDomain>& OnShowDialog();

// The camera.
FEvent<Vec3, FocusPos, bool>& OnCameraFocus();  // the flag zooms in
FEvent<Node&>& OnCameraStartFollow();
FEvent<>& OnCameraEndFollow();
FEvent<>& OnCameraSavePre();
FEvent<>& OnCameraRecover();
FEvent<>& OnMoveCamera();

// Advert offers.
FEvent<AdsBehaviourTypeEnum>& OnAdsArrive();
FEvent<AdsBehaviourTypeEnum>& OnAdsClose();
FEvent<bool>& OnAdLoaded();
FEvent<bool>& OnNightToDay();  // show the night-skip offer

// The main screen and the labels over the world.
FEvent<>& OnResetUI();
FEvent<Node&, ObjUIParameter>& OnShowObjUI();
FEvent<float, std::string>& OnShowEarnUI();  // amount, text key
FEvent<LeftUIName, int>& OnLeftUIShow();     // seconds
FEvent<LeftUIName>& OnLeftUIHide();
FEvent<bool, int>& OnTaskRedPointShow();  // show, task id
FEvent<>& OnRefreshTaskUI();
FEvent<>& OnShowBuildingRedPoint();
FEvent<>& OnShowPropertyRedPoint();
FEvent<std::string>& OnCardRedPointShow();  // the free box's timer text
FEvent<std::string>& OnShowDoubleIncomeTime();

}  // namespace EventManager
}  // namespace marrowfen
