// The keys of the tables: campuses, buildings, rooms, items and characters. Tables and saves store
// the numbers, so members are only ever added at the end.
#pragma once

#include "core/constants/item_id.h"

namespace marrowfen {
inline namespace Constant {

// Also the index of the campus's scene.
enum class MapID {
    Default,
    QingBei,  // the first campus
    ChuShi,   // the cooking school
};

enum class BuildingID {
    Gate,
    Register,
    Dormitory,
    Canteen,
    Teaching,
    Shop,
    Delivery,
    Clinic,
    Office,
    PengRen,    // cooking building
    TiYuGuan,   // gym
    TuShuGuan,  // library
    Office3,
};

enum class RoomID {
    RegisterRoom = 1,
    BedRoom,
    DormitoryAdministratorRoom,
    LaundryRoom,
    WaterRoom,
    CanteenRoom,
    ClassicClassRoom,
    ChemistryClassRoom,
    MusicClassRoom,
    ComputerClassRoom,
    ArtClassRoom,
    ToiletRoom,
    ShopRoom,
    DeliveryRoom,
    ClinicRoom,
    OfficeRoom,
    MianDianRoom,   // pastry
    QieCaiRoom,     // knife skills
    ChaoCaiRoom,    // stir-fry
    DiaoKeRoom,     // food carving
    ShaoKaoRoom,    // barbecue
    TiaoJiuRoom,    // bartending
    TiYuGuanRoom,   // gym hall
    TuShuGuanRoom,  // library hall
    Office2Room,
};

// What a room is used for.
enum class RoomType {
    Default,
    BaoDaoShi,  // registration
    SuShe,      // bedroom
    SuGuanShi,  // supervisor's room
    XiYiFang,   // laundry
    ShuiFang,   // water room
    ShiTang,    // canteen
    JiaoShi,    // classroom
    CeSuo,      // toilet
    Shop,
    KuaiDiZhan,  // parcel station
    YiWuShi,     // infirmary
    BanGongShi,  // office
    TiYuGuan,    // gym
    TuShuGuan,   // library
};

enum class RoleID {
    EveryOne,
    XueSheng,     // student
    KuaiDiYuan,   // courier
    GuiTaiYuan,   // parcel clerk
    ShouYinYuan,  // cashier
    LaoShi,       // teacher
    YiSheng,      // doctor
    ChuShi,       // cook
    SuGuan,       // dormitory supervisor
    DaFan,        // canteen server
    XiaoZhang,    // principal
    DengJiYuan,   // registrar
    TuShuGuan,    // librarian
    Customer,     // visitor
};

}  // namespace Constant
}  // namespace marrowfen
