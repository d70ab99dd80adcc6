// Every kind of furnishing: the keys of the item table. Saves store the numbers.
#pragma once

#include "engine/base/enum_names.h"

namespace marrowfen {
inline namespace Constant {

enum class ItemID {
    None = 0,
    Chuang = 1001,    // bed
    DianNao,          // computer
    MaTong,           // toilet
    KongTiao_SS,      // dormitory air conditioner
    XiShouChi_SS,     // dormitory wash basin
    LinYu,            // shower
    ShuiFangLongTou,  // water-room tap
    XiYiJi,           // washing machine
    JiangTai_CG,      // JiangTai is a lectern and KeZhuo a desk: regular classroom
    KeZhuo_CG,
    JiangTai_HX,  // chemistry
    KeZhuo_HX,
    JiangTai_JSJ,  // computing
    KeZhuo_JSJ,
    JiangTai_YY,  // music
    KeZhuo_YY,
    JiangTai_MS,  // art
    KeZhuo_MS,
    TV,             // television
    HeiBan,         // blackboard
    KongTiao_JS,    // classroom air conditioner
    XiaoBianChi,    // urinal
    MaTong_Nan,     // men's toilet
    MaTong_Nv,      // women's toilet
    XiShouChi_JXL,  // teaching-building wash basin
    KaoXiang,       // oven
    RanQi,          // gas stove
    YouZhaGuo,      // deep fryer
    ZhiWuJia_ST,    // canteen shelf
    KongTiao_ST,    // canteen air conditioner
    ZhuoZi,         // table
    DengZi,         // stool
    DaCanTai,       // serving counter
    DengJiChu,      // registration desk
    ChangYi,        // bench
    GongWei,        // workstation
    ShouYinTai,     // cash desk
    ShuiGuoTan,     // fruit stand
    BingGui,        // freezer
    LengQiGui,      // chiller
    LengCangGui,    // refrigerator
    HuoJia_XMB,     // shop shelf
    BaoGuo,         // parcels
    HuoJia_KDZ,     // parcel-station shelf
    GuiTai,         // counter
    BingChuang,     // sickbed
    YiZi,           // chair
    WenZhenTai,     // consultation desk
    YaoWuGui,       // medicine cabinet
    XinDianTuGui,   // ECG cabinet
    KongTiao_ZS,    // clinic air conditioner
    ShiWuJia,       // food rack
    BiDeng,         // wall lamp
    DiaoShan,       // ceiling fan
    HuaJia,         // easel
    WIFI,           // wireless router
    XieGui,         // shoe cabinet
    ChuangLian,     // curtain
    DiaoDeng,       // light
    GuangBo,        // loudspeaker
    ShiZhong,       // clock
    DJ,             // disc-jockey desk
    HuoLan,         // shopping basket
    XiShouChi_ST,   // canteen dish sink
    ChuangLian2,    // curtain of the computer and art rooms
    SuguanChuang,   // supervisor's large bed
    TuoBaChe,       // mop cart
    GongJuJia,      // tool rack
    YanKe,          // eye consultation desk
    YaKe,           // dental consultation desk
    FangSheKe,      // radiology

    // The cooking school.
    JiangTai_MianDianJiangTai = 2001,
    KeZhuo_MianDianKeZhuo,  // pastry
    JiangTai_QieCaiJiangTai,
    KeZhuo_QieCaiKeZhuo,  // knife skills
    JiangTai_ChaoCaiJiangTai,
    KeZhuo_ChaoCaiKeZhuo,  // stir-fry
    JiangTai_DiaoKeJiangTai,
    KeZhuo_DiaoKeKeZhuo,  // food carving
    JiangTai_ShaoKaoJiangTai,
    KeZhuo_ShaoKaoKeZhuo,  // barbecue
    JiangTai_TiaoJiuJiangTai,
    KeZhuo_TiaoJiuKeZhuo,  // bartending
    LanQiuChang,           // basketball court
    PaoBu,                 // running
    JuZhong,               // weightlifting
    LiLiangXunLian,        // strength training
    QianTai,               // front desk
    DianNaoZhuo,           // computer desk
    ShuGui,                // bookcase
    ShuJia,                // bookshelf
    ShuZhuo,               // reading desk
    ZhuangShi_MianDian,    // ZhuangShi is a cooking room's decoration
    ZhuangShi_QieCai,
    ZhuangShi_ChaoCai,
    ZhuangShi_DiaoKe,
    ZhuangShi_ShaoKao,
    ZhuangShi_TiaoJiu,
    TV_S2,             // television
    ChuangLian_Chang,  // long curtain
    ChuangLian_Duan,   // short curtain
    DiaoDeng_S2,       // ceiling lamp
};

}  // namespace Constant

template <>
inline constexpr auto kEnumSpans<ItemID> =
    std::array{EnumSpan{0, 0}, EnumSpan{1001, 1071}, EnumSpan{2001, 2031}};

}  // namespace marrowfen
