// A student, from its arrival or restoring until it graduates or drops out (student.cpp). It lives
// by its needs (student_needs.cpp), chooses rooms by them (student_plans.cpp), and says how it is
// getting on (student_speech.cpp).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/world_uid.h"
#include "roles/pace.h"
#include "roles/role.h"
#include "roles/students/student_property.h"
#include "roles/wardrobe.h"

namespace marrowfen {

class Item;
class Room;
struct StudentData;

class Student final : public Role {
public:
    using Property = StudentProperty;
    static constexpr int kFemale = 1;
    // Below this a need shows on the student's face, and in what it says and plans.
    static constexpr float kLowNeed = 100;

    // One kind of room in the order of visiting.
    struct REDomain {
        marrowfen::RoomType RoomType;
        // The lowest comes first.
        int Priority;
        StudentActivityLimitType LimitType;
    };

    Student();
    ~Student() override;
    static void Describe(Fields<Student>& fields);

    void Init() override;
    void InitBySaveData(const StudentData& data);
    // At the desk: takes a bed and pays the admission fee.
    void Register();
    void OnHourChanged() override;
    void StartSE(const SpecialScene& specialBad) override;
    void EndSE() override;
    void OnTap();

    // Rebuilds the order of visiting.
    void CheckEventPriority();
    const std::vector<REDomain>& Priorities() const { return _rePriorityList; }
    // Forgets which rooms it has been to.
    void ClearLimitDic() { _LimitDic.clear(); }

    void PropertyReduceByHour();
    void PropertyAddByItem(Uid itemUid) { PropertyAddByItems({itemUid}); }
    void PropertyAddByItems(const std::vector<Uid>& itemUids);
    void PropertyAddByRoom(Uid roomUid);
    // A negative value lowers the need.
    void PropertyAddByItem(StudentPropertyName name, float value);

    // The labels over a use of the target item: a ring, or the bars of the needs it will raise.
    void ShowMyCircleUI(float checkTime);
    void ShowMyPropertyUI(float checkTime, bool isRoom);
    void ShowMyPropertyUIByItems(const std::vector<Uid>& itemUids, float checkTime);
    void ShowDialogBubble(DialogBubbleType type);

    // Blushing on the toilet, and undressing for the shower.
    void StartLianHong() const {
        _wardrobe.SetShaderValue(Material::Property::ExpressionSwitch, true);
    }
    void EndLianHong() const {
        _wardrobe.SetShaderValue(Material::Property::ExpressionSwitch, false);
    }
    void StartTuoYiFu() const { SetUndressed(true); }
    void EndTuoYiFu() const { SetUndressed(false); }

    Property property;
    int Sex = 0;
    bool IsRegistered = false;

private:
    struct Events;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void FollowTutorial();
    bool HasHadEnough();
    // Dropping out, and graduating.
    void tuiXue();
    void biYe();
    void Unregister(bool isGraduation);
    void SetUndressed(bool isUndressed) const;
    bool IsInRoutine() const;

    void ScanPriorities();
    bool Decides(const REDomain& entry);
    bool IsHeadingFor(RoomType type) const;
    std::vector<Room*> RoomsOpenToMe(RoomType type) const;
    bool changeRoomTarget(RoomType type, std::optional<int> limitOnArrival = {});
    void ChooseRoom(RoomType type, std::optional<int> limitOnArrival);
    void CountDownHourLimits();

    void PropertyAddByItem(const Item& item);
    void CheckBuff();
    void updateSaveData() const;
    void CheckStateToShowDialog();
    void ComplainOfLowestNeed();

    std::unique_ptr<Events> _reDic;
    std::vector<Buff> _buffs;
    std::vector<REDomain> _rePriorityList;
    // By kind of room: the business period it was visited in, or the hours until it is due again.
    std::map<RoomType, int> _LimitDic;
    float _untilScan = 0;
    // For how many seconds health or mood has been 0.
    float _deadCutDown = 0;
    Pace _pace;
    Wardrobe _wardrobe;
};

}  // namespace marrowfen
