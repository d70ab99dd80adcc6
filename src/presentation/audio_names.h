// The names of the music and the sounds. The action table names sounds by these members.
#pragma once

namespace marrowfen {

// Morning, afternoon and night.
enum class MusicName { BaiTian1, BaiTian2, HeiYe };

enum class SoundName {
    QieCai,         // chopping vegetables
    ShuaYa,         // brushing teeth
    HuaXue,         // a chemistry lesson
    ChiFan,         // eating
    ChangGe,        // singing
    TanGangQin,     // playing the piano
    QiaoJianPan,    // typing
    YouZha,         // deep-frying
    XiShou,         // washing up
    XiZao,          // showering
    XiYiJi,         // a washing machine
    ChaoCai,        // stir-frying
    HuaHua,         // painting
    ShuiJiao,       // sleeping
    FanShu,         // turning pages
    DunCeSuo,       // using the toilet
    ChuanQi,        // panting
    DianHua,        // a telephone
    PaiQiu,         // bouncing a ball
    JinQiu,         // scoring a basket
    YongLi,         // effort
    ZhiShengJi,     // a helicopter
    ChaoPaoQiBu,    // a sports car pulling away
    PiaoYiShaChe,   // drifting and braking
    LingQuJiangLi,  // claiming a reward
    ShouYiHao,      // a good income
    ShouYiCha,      // a poor income
};

}  // namespace marrowfen
