// The animation states that code plays by name; the action table names the rest.
#pragma once

#include <array>

namespace marrowfen {
inline namespace Constant {
namespace ActionName {

// Idling, standing and seated.
inline constexpr std::array DaiJi_Zhan{"XueSheng_daiji_01", "XueSheng_daiji_02",
                                       "XueSheng_daiji_03", "XueSheng_daiji_04",
                                       "XueSheng_daiji_05"};
inline constexpr std::array DaiJi_Zuo{"XueSheng_zuozhedaiji_01", "XueSheng_zuozhedaiji_02",
                                      "XueSheng_baodao_zhuozhe"};
// The dances of the good events' fish.
inline constexpr std::array Yu_TiaoWu{"Yu_Huanhu", "Yu_Taikongwu", "Yu_The Floss", "Yu_Wudao"};

inline constexpr const char* DaiJi_KangBao = "XueSheng_baodao_kangbaodaiji";  // idle with a bag
inline constexpr const char* DaiJi_XiangZi =
    "XueSheng_baodao_xiangzidaiji";                                  // idle with a suitcase
inline constexpr const char* BaoZheZou = "XueSheng_baozhezou";       // walk carrying
inline constexpr const char* TuoXiang = "XueSheng_baodao_tuoxiang";  // pull a suitcase
inline constexpr const char* KangBao = "XueSheng_baodao_kangbao";    // shoulder a bag
inline constexpr const char* Zou = "XueSheng_zou";                   // walk
inline constexpr const char* Pao = "XueSheng_pao";                   // run
inline constexpr const char* DaRen = "SJSJ_daren";                   // hit
inline constexpr const char* DaSao = "XueSheng_dasao";               // sweep
inline constexpr const char* ShuiJiao = "XueSheng_sushe_shui";       // sleep
inline constexpr const char* HuHan = "Suguan_hanhua";                // call out
inline constexpr const char* XiShu = "XueSheng_sushe_xishou";        // wash
inline constexpr const char* LaShi = "XueSheng_dunkeng_2";           // use the toilet

}  // namespace ActionName
}  // namespace Constant
}  // namespace marrowfen
