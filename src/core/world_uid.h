// The world identifier, which names a building, room, item or item point of a campus. From the top:
//
//     building id (8 bits) | building index (4) | room index (8) | item index (8) | point index (4)
//
// An index field holds the index plus one, so zero means "none".
#pragma once

#include <cstdint>

#include "core/constants/ids.h"

namespace marrowfen {

using Uid = uint32_t;

inline namespace Constant {
enum class BitShift { ItemIdx = 4, RoomIdx = 12, BuildingIdx = 20, BuildingID = 24 };
}

namespace Global {

// These cut an identifier down to an owner's.
inline constexpr Uid PointMask = 0xFFFFFFFF;
inline constexpr Uid ItemMask = 0xFFFFFFF0;
inline constexpr Uid RoomMask = 0xFFFFF000;
inline constexpr Uid BuildingIdxMask = 0xFFF00000;
inline constexpr Uid BuildingIdMask = 0xFF000000;
// These pick one field.
inline constexpr Uid PointMaskMe = 0x0000000F;
inline constexpr Uid ItemMaskMe = 0x00000FF0;
inline constexpr Uid RoomMaskMe = 0x000FF000;
inline constexpr Uid BuildingIdxMaskMe = 0x00F00000;
inline constexpr Uid BuildingIdMaskMe = 0xFF000000;

// The owner of any identifier.
constexpr Uid GetBuildingUid(Uid uid) {
    return uid & BuildingIdxMask;
}
constexpr Uid GetRoomUid(Uid uid) {
    return uid & RoomMask;
}
constexpr Uid GetItemUid(Uid uid) {
    return uid & ItemMask;
}

constexpr Uid GetBuildingUid(BuildingID bId, int bIdx) {
    return static_cast<Uid>(bId) << ToInt(BitShift::BuildingID) |
           static_cast<Uid>(bIdx + 1) << ToInt(BitShift::BuildingIdx);
}

constexpr Uid GetRoomUid(Uid bUid, int rIdx) {
    return GetBuildingUid(bUid) | static_cast<Uid>(rIdx + 1) << ToInt(BitShift::RoomIdx);
}

constexpr Uid GetRoomUid(BuildingID bId, int bIdx, int rIdx) {
    return GetRoomUid(GetBuildingUid(bId, bIdx), rIdx);
}

constexpr Uid GetItemUid(Uid rUid, int iIdx) {
    return GetRoomUid(rUid) | static_cast<Uid>(iIdx + 1) << ToInt(BitShift::ItemIdx);
}

constexpr Uid GetPointUid(Uid iUid, int pIdx) {
    return GetItemUid(iUid) | static_cast<Uid>(pIdx + 1);
}

constexpr BuildingID GetBuildingID(Uid uid) {
    return static_cast<BuildingID>((uid & BuildingIdMaskMe) >> ToInt(BitShift::BuildingID));
}

// Each index is -1 when its field is empty.
constexpr int GetBuildingIdx(Uid uid) {
    return static_cast<int>((uid & BuildingIdxMaskMe) >> ToInt(BitShift::BuildingIdx)) - 1;
}

constexpr int GetRoomIdx(Uid uid) {
    return static_cast<int>((uid & RoomMaskMe) >> ToInt(BitShift::RoomIdx)) - 1;
}

constexpr int GetItemIdx(Uid uid) {
    return static_cast<int>((uid & ItemMaskMe) >> ToInt(BitShift::ItemIdx)) - 1;
}

constexpr int GetPointIdx(Uid uid) {
    return static_cast<int>(uid & PointMaskMe) - 1;
}

// A point also counts as an item and an item as a room: test the most specific kind first.
constexpr bool IsPoint(Uid uid) {
    return (uid & PointMaskMe) != 0;
}
constexpr bool IsItem(Uid uid) {
    return (uid & ItemMaskMe) != 0;
}
constexpr bool IsRoom(Uid uid) {
    return (uid & RoomMaskMe) != 0;
}

}  // namespace Global
}  // namespace marrowfen
