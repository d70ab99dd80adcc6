// Opens every pop-up, on the request of an event, after handing the request to the pop-up's
// controller. It makes each pop-up once and lasts for the run, as they do.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/constants/ids.h"
#include "core/mono_singleton.h"
#include "engine/widgets/popup.h"

namespace marrowfen {

struct CardConfig;
struct CardItemStruct;
struct DialogInfoDomain;

class PopUpManager final : public MonoSingleton<PopUpManager> {
public:
    // The preload has ended.
    static bool& IsInit();

    // Fails when the pop-up database has no such name.
    Popup& GETPopUI(const std::string& uiName);
    static void showUI(Popup& popup);

private:
    void Init() override;
    Routine LoadPopup();

    // Hands the pop-up's controller to `prepare`, and then shows the pop-up.
    template <class Controller, class Prepare>
    void Open(const std::string& uiName, Prepare prepare) {
        Popup& popup = GETPopUI(uiName);
        prepare(popup.GetNode().Get<Controller>());
        showUI(popup);
    }

    void OnShowBuildingUI(BuildingID bId, int bIdx);
    void OnShowRoomUI(BuildingID bId, int bIdx, int rIdx);
    void OnPopUI(const std::string& uiName) { showUI(GETPopUI(uiName)); }
    void OnShowGuanLiUI(int page);
    void OnShowChangeScene(MapID id);
    void OnShowCardItemUI(const std::string& uiName, const std::vector<CardItemStruct>& cards);
    void OnShowDrawCardsUI(const std::string& uiName, const std::vector<CardConfig>& cards);
    void OnShowADUI(int page, float factor);
    void OnShowDialog(const DialogInfoDomain& domain);
    void OnShowToast(const std::string& uiName, const std::string& message);

    std::unordered_map<std::string, Ref<Popup>> _popups;
};

}  // namespace marrowfen
