// The game's tuning constants, the few formulas kept beside them, and the run-time settings, which
// last as long as the runtime and are never saved.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace marrowfen {
inline namespace Constant {
namespace Config {

// Students. RUXUE is admission and BIYE graduation.
inline constexpr int STUDENT_PORPERTY_INIT = 140;
inline constexpr int STUDENT_PORPERTY_MAX = 200;
inline constexpr float BUFF_GOOD_THRESHOLD = 0.8F;
inline constexpr float BUFF_BAD_THRESHOLD = 0.2F;
inline constexpr float STUDENT_RUXUE_MONEY = 100;
inline constexpr float STUDENT_BIYE_MONEY = 500;
inline constexpr float DIALOG_SHOW_DURATION = 5;
inline constexpr float ROLE_RADIUS = 0.5F;
// Where a character's labels float, and where the first-person camera sits.
inline const Vec3 ROLE_OFFSET{0, 6, 0};
inline const Vec3 FIRST_ROLE_OFFSET{0, 4, 0};

inline constexpr float CAMERA_ZOOM_MAX = 20;
inline constexpr float CAMERA_POSITION_Y = 100;

// Time and income; spans are real seconds.
inline constexpr float REALSECOND_GAMEMINUTE = 0.5F;
inline constexpr float FUND = 5;
inline constexpr float OFFLINE_EARN_COEFF = 0.1F;
inline constexpr int MAX_OFFLINETIME = 3600;
inline constexpr int REWARD_DOUBLE_INCOME_TIME = 900;
inline constexpr int MAX_DOUBLE_INCOME_TIME = 7200;
inline constexpr float AD_MIN_NORMAL = 2.8F;
inline constexpr float AD_MAX_NORMAL = 3.5F;
inline constexpr float AD_MIN_GOOD = 3.8F;
inline constexpr float AD_MAX_GOOD = 4.5F;

// Progression.
inline constexpr int MAP_MAX_STAR_NUM = 5;
inline constexpr int TASK_MAX_NUM = 3;
inline constexpr float SPECIAL_GOOD_PROB = 40;
inline constexpr float SPECIAL_BAD_PROB = 100;
inline constexpr int SPECIAL_GOOD_BUFF_TIME = 600;
inline constexpr int SPECIAL_INTERVAL = 60;
inline constexpr float GUIDE_TRIGGER_MONEY_CONDITION = 5000;
inline constexpr int GUIDE_TRIGGER_MONEY_TASK_ID = 33;

// Dormitory rubbish.
inline constexpr int RubbishTypeCounts = 10;
inline constexpr int CREATE_RUBBISH_CD = 30;
inline constexpr int CLEAR_BASE_CD = 15;

// The hours at which a supervisor (SuGuan) nominally begins and ends each part of her day.
enum class SuGuanAction { GetUp, DaSao, Sleep };
inline constexpr std::array<std::array<int, 2>, 3> SuGuanSchedule{{{5, 6}, {6, 8}, {23, 5}}};
constexpr int SuGuanTime(SuGuanAction action, int index) {
    return SuGuanSchedule.at(static_cast<size_t>(action)).at(static_cast<size_t>(index));
}

// Adverts and reports. The old address serves players who have logged in before.
inline constexpr std::string_view Pkg = "school";
inline constexpr int Ad_ReLoad_Interval = 30;
inline constexpr int Timeout = 1;
inline constexpr std::string_view old_url = "https://old.marrowfen.invalid";
inline constexpr std::string_view new_url = "https://new.marrowfen.invalid";

// The names of the analytics events.
namespace Event {
inline constexpr std::string_view velmora_game_init = "velmora_game_init";
inline constexpr std::string_view velmora_game_logout = "velmora_game_logout";
inline constexpr std::string_view velmora_game_guide = "velmora_game_guide";
inline constexpr std::string_view velmora_game_request = "velmora_game_request";
inline constexpr std::string_view velmora_game_send = "velmora_game_send";
inline constexpr std::string_view velmora_game_button_show = "velmora_game_button_show";
inline constexpr std::string_view velmora_game_button_click = "velmora_game_button_click";
inline constexpr std::string_view velmora_game_show = "velmora_game_show";
inline constexpr std::string_view velmora_game_show_end = "velmora_game_show_end";
inline constexpr std::string_view velmora_game_task = "velmora_game_task";
}  // namespace Event

// For development: no advert is loaded or reported, and every one counts as watched.
bool& DEBUG();
std::string& Channel();
std::string& UID();
// The advert slot.
std::string& CodeId();
std::string& cur_url();
bool& isFirstLogin();
// Seconds since the last pause report.
int& onlineTime();
// Carried by the advert reports.
float& AdCD();
double& AdReward();
int& StayAdTime();
// Multiplies the students' hourly loss of cleanliness.
float& RubbishFactor();

// The current campus, as the reports give it.
int sceneId();

// The price of a bedroom (SuShe) when its dormitory already has `builtRooms`.
float GetSuShePrice(float price, int builtRooms, int buildIdx);
// The cool-down after `count` adverts: `cdStep` longer for every `countStep` of them.
float GetCurAdCd(int count, int baseCd, float countStep, float cdStep);
// The factor that sweetens an offer the player keeps refusing.
float GetCurAdReward(int refuseCount, float scale, float exponent);
void RefreshRubbishFactor(int count);

}  // namespace Config
}  // namespace Constant
}  // namespace marrowfen
