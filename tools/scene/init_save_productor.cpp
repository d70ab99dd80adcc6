/*
 * Collects campuses in `data`, from an existing save and from scenes, and writes them out as a new
 * save. LoadInitJson clears the campus list while LoadSceneData appends to it, so the save has to
 * be loaded before the scenes. A scene is read by walking its Building components, the Room
 * components under each, and then the items that each room lists by path.
 */
#include "scene/init_save_productor.h"

#include "data/save/save_json.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace marrowfen {
namespace {

constexpr float kStartMoney = 1000;

// Visits the components of a type on the active nodes from `node` down, in hierarchy order.
template <class Visit>
void ForEachComponent(const Node& node, std::string_view type, const Visit& visit) {
    // An inactive node hides everything below it. A match does not end the descent, so nested
    // components of the type are visited too.
    if (!node.IsActiveSelf()) {
        return;
    }
    if (const Json* component = SceneFile::ComponentOf(node, type)) {
        visit(node, *component);
    }
    for (const Node* child : node.Children()) {
        ForEachComponent(*child, type, visit);
    }
}

RoomData RoomOf(const Node& node, const Json& room, const std::string& buildingLabel) {
    RoomData record{ReadOr(room, "id", RoomID::BedRoom), ReadOr(room, "IsBuilt", false)};
    for (const std::string& path : ReadOr(room, "items", std::vector<std::string>())) {
        const Node* itemNode = node.Find(path);
        // Item paths start from the room's node. A path that leads nowhere and a node without an
        // Item component fail alike.
        if (const Json* item = itemNode ? SceneFile::ComponentOf(*itemNode, "Item") : nullptr) {
            record.items.push_back({ReadOr(*item, "id", ItemID::None), ReadOr(*item, "Lv", 0)});
        } else {
            // Leaving it out would shift every later item onto another's record.
            Fail("物品为空：{}->{}->{}", buildingLabel, EnumName(record.id),
                 ReadOr(room, "index", 0));
        }
    }
    return record;
}

BuildingData BuildingOf(const Node& node, const Json& building) {
    BuildingData record{ReadOr(building, "id", BuildingID::Gate),
                        ReadOr(building, "IsBuilt", false)};
    const std::string label =
        fmt::format("{}->{}", EnumName(record.id), ReadOr(building, "index", 0));
    // The walk includes the building's own node, so a Room standing on it counts.
    ForEachComponent(node, "Room", [&](const Node& roomNode, const Json& room) {
        record.rooms.push_back(RoomOf(roomNode, room, label));
    });
    return record;
}

}  // namespace

void InitSaveProductor::LoadInitJson(const Json& initialSave) {
    // Checked before anything in `data` is touched.
    if (!initialSave.Find("maps")) {
        Fail("it is not an initial save");
    }
    SaveData loaded = SaveFromJson(initialSave);
    data.diamond = loaded.diamond;
    data.maps.clear();
    for (MapData& campus : loaded.maps) {
        for (BuildingData& building : campus.buildings) {
            building.isBuilt = building.IsBuilt();
            for (RoomData& room : building.rooms) {
                room.isBuilt = room.IsBuilt();
            }
        }
        // Members that are not named here keep their defaults. Three open tasks become three
        // default ones, and any unlock mark but 1 counts as locked.
        data.maps.push_back({.id = campus.id,
                             .money = campus.money,
                             .isUnLocked = campus.isUnLocked == 1,
                             .graduationNum = campus.graduationNum,
                             .buildings = std::move(campus.buildings),
                             .tasks = std::vector<TaskData>(campus.tasks.size()),
                             .taskCompletedIds = std::move(campus.taskCompletedIds),
                             .doubleIncomeTime = campus.doubleIncomeTime});
    }
}

bool InitSaveProductor::LoadSceneData(const SceneFile& scene) {
    // A switched-off "Environment" counts as none.
    const Node* environment = scene.Top().FindDescendant("Environment", Inactive::Skip);
    if (!environment) {
        return false;
    }
    MapData campus{.id = MapID::Default,
                   .money = kStartMoney,
                   .isUnLocked = 0,
                   .graduationNum = 0,
                   .doubleIncomeTime = 0};
    ForEachComponent(*environment, "Building", [&campus](const Node& node, const Json& building) {
        campus.buildings.push_back(BuildingOf(node, building));
    });
    // Added only once the whole campus has been read, so an item that fails leaves `data` as it
    // was.
    data.maps.push_back(std::move(campus));
    return true;
}

std::string InitSaveProductor::SaveInitJson() const {
    std::string text = ToJson(data).DumpIndented();
    Log::Info("{}", text);
    return text;
}

}  // namespace marrowfen
