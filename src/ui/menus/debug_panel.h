// The controller of the pop-up "DebugPanel", which the main screen offers under --debug: short cuts
// through the game for those who work on it. It is made on first use and keeps nothing.
#pragma once

#include "core/constants/kinds.h"
#include "engine/scene/component.h"

namespace marrowfen {

class Button;

class DebugPanel final : public Component {
public:
    static void Describe(Fields<DebugPanel>& fields);

private:
    void AddMoney(float num);
    void AddDiamond(int num);
    // Raises every item of the built rooms to its top level; with `flag`, first builds everything.
    void LvMax(bool flag);
    // Erases all progress and quits; with `flag`, the next start has the tutorial.
    void ClearData(bool flag);
    void AddHour(int hour);
    // As if the player came back from the longest possible time away.
    void AddOfflineTime();
    void speedUp(float speed);
    void MaxStudentProperty(StudentPropertyName propertyName);
    void MinStudentProperty(StudentPropertyName propertyName);
    void ShowAd(AdsBehaviourTypeEnum adType);
    // While it is on, a tap on a student looks through their eyes.
    void OnFirstRoleSwitch(Button& button);
    // A tap on a room or a building brings the interface back.
    void HideUI();
    // Fills every free bed.
    void MaxStudent();
};

}  // namespace marrowfen
