// The names of the pop-ups and the kinds of floating label.
#pragma once

namespace marrowfen::UIConst {

// These are plain pointers, so == between two of them compares addresses; compare through
// std::string, the type in which OnPopUI and the other pop-up events carry a name.
inline constexpr const char* Popup_NewBuilding = "NewBuilding";
// The text differs from the constant's suffix, ZhaoMuYuanGong against ZhaoMu, so a name can't be
// derived from the constant's spelling.
inline constexpr const char* Popup_ZhaoMu = "ZhaoMuYuanGong";  // hiring
inline constexpr const char* Popup_GuanLi = "GuanLi";          // management
inline constexpr const char* Popup_Map = "Map";
inline constexpr const char* Popup_Schedule = "Schedule";
inline constexpr const char* Popup_Task = "Task";
inline constexpr const char* Popup_AD = "AD";
inline constexpr const char* Popup_Setting = "Setting";
inline constexpr const char* Popup_DoubleIncome = "DoubleIncome";
inline constexpr const char* Popup_OfflineProfit = "OfflineProfit";
inline constexpr const char* Popup_NightToDay = "NightToDay";
inline constexpr const char* Popup_ChangeScene = "ChangeScene";
inline constexpr const char* Popup_CardBag = "CardBag";
inline constexpr const char* Popup_CardItemMessage = "CardItemMessage";
inline constexpr const char* Popup_CardBox = "CardBox";
inline constexpr const char* Popup_DrawCards = "DrawCards";
inline constexpr const char* Popup_Toast = "Toast";
inline constexpr const char* Popup_Dialog = "Dialog";
inline constexpr const char* Popup_SevenLogin = "SevenLogin";
inline constexpr const char* Popup_DebugPanel = "DebugPanel";

// Values count up from 0, so Default is 0 and DialogBubble 5; a member inserted in the middle
// renumbers those after it.
enum class ObjectUIType {
    Default,
    CircleProgress,
    PropertyProgress,
    Expression,
    MoneyNum,
    DialogBubble,
};

}  // namespace marrowfen::UIConst
