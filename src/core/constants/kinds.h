// The small enumerations that tables, events and several folders share.
#pragma once

#include "engine/base/enum_names.h"

namespace marrowfen {
inline namespace Constant {

// A student's needs; also their positions in the save.
enum class StudentPropertyName { Default = -1, Clean, Satiety, Mood, Health, Study };
inline constexpr int kStudentPropertyCount = 5;

// A student's states, derived from the needs.
enum class Buff {
    NoBuff,
    GanJing,    // clean
    BaoShi,     // well fed
    LaTa,       // unkempt
    JiE,        // hungry
    YuYue,      // cheerful
    JianKang,   // healthy
    JuSang,     // dejected
    ShengBing,  // ill
    BengKui,    // breaking down
    ZhongBing,  // seriously ill
};

// How often a student may do an activity.
enum class StudentActivityLimitType { NoLimit, TimeLineLimit, OneDayLimit, HourLimit };

// A room's event plan: how the room and each item are picked, the label over the user, what a use
// yields and when it ends.
enum class RoleEventRoomGetType { Default, Register, InSushe };
enum class RoleEventItemGetType { Default, NoStudent, MinQueue, Register };
enum class RoleEventItemHeadUIType { Nothing, Progress, Property };
enum class RoleEventItemAddValueType {
    Nothing,
    Money,
    PropertyOneItem,
    PropertyRoom,
    MoneyAndPropertyOneItem,
    MoneyAndPropertyRoom,
};
enum class RoleEventItemConditionType {
    Default,
    Self,
    SleepTime,
    CheckTarget,
    WaitWoker,  // wait for the worker
    Study,
    CheckAllStartItems,
};

enum class TaskType {
    Default,
    BuildBuilding,
    BuildRoom,
    LvUpItem,
    HireWorker,
    CompleteEvent,
    Graduation,
    UnLockMap,
};

enum class SpecialEventType { Nothing, Good, Bad };
enum class SpecialAwardType {
    Default,
    Money,
    Student,
    Diamond,
    MoneyBuff,
    TimeBuff,
    CleanBuff,
    SatietyBuff,
    MoodBuff,
    HealthBuff,
    StudyBuff,
};

enum class DialogBubbleType {
    None,
    CleanBad,
    SatietyBad,
    MoodBad,
    HealthBad,
    CleanWorse,
    SatietyWorse,
    MoodWorse,
    HealthWorse,
    MoodWorst,
    HealthWorst,
    QueueTooLong,
    SomethingTodo,
    LeaveSchool,
    FinishSchool,
};

// Advert locations of the card boxes and the login reward, and of the special events.
enum class AdType { Box1 = 10, Box2, Box3, SevenLogin };
namespace AdLocation {
inline constexpr int TASK = 7;
}

}  // namespace Constant

enum class AdsBehaviourTypeEnum { None, Car, LackMoney, Schoolmaster, DayToNight };

// How high on the screen the camera puts a focused point.
enum class FocusPos { UP, Center, Down };

// The badges down the main screen's left side.
enum class LeftUIName { GoodNews, BadNews, MoneyBuff, SpeedBuff, PropertyBuff };

// The entries of a campus's timetable.
enum class ScheduleType {
    Default,
    XiShu,         // washing
    BaoDao,        // registration
    ShuiJiao,      // sleep
    ChiFan,        // meals
    ShangKe,       // classes
    GouWu,         // shopping
    KuaiDi,        // parcels
    YiSheng,       // the doctor
    ZiYouHuoDong,  // free time
    TiYuHuoDong,   // sports
    TuShuGuan,     // the library
};

// The tutorial's sequences and triggers.
enum class GuideId {
    Default,
    BaoDao,   // registration
    ZhaoMu,   // hiring
    XiuJian,  // building
    UpToMoney = 100,
    UpToStar = 200,
    ChangeMapComplete = 303,
};

template <>
inline constexpr auto kEnumSpans<GuideId> =
    std::array{EnumSpan{0, 3}, EnumSpan{100, 100}, EnumSpan{200, 200}, EnumSpan{303, 303}};

}  // namespace marrowfen
