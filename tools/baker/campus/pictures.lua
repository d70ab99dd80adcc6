-- The pictures of buildings, rooms and campuses that the interface shows: snapshots of their own
-- models, furnished. A kind that stands on both campuses is pictured from the first.
local catalogue = require("baker.catalogue")
local buildings, rooms = require("baker.campus.buildings"), require("baker.campus.rooms")
local nodes = require("baker.campus.nodes")

local pictures = {}

local SHOWN_LEVEL = 5
local BIG, SMALL, MAP = { 300, 240 }, { 130, 130 }, { 300, 240 }

local function furnished_room(site, building, room)
    local children = {
        nodes.drawn("Shell", rooms.shell_model(site, building, room)), { template = room.decor },
    }
    for _, placed in ipairs(room.items) do
        local node = nodes.point(placed.item.key, placed.at, placed.turn)
        node.template = catalogue.template(placed.item, SHOWN_LEVEL)
        table.insert(children, node)
    end
    return { children = children }
end

local function sprite(size, template)
    local snapshot = {
        template = template, turn = nodes.FACING_CAMERA, pitch = 35, size = size[1] * 2,
    }
    return { size = size, layers = { { snapshot = snapshot } } }
end

function pictures.emit(baker, site)
    local function emit(path, value)
        if not baker.resources[path] then
            baker.emit(path, value, site.file)
        end
        return path
    end

    for _, building in ipairs(site.buildings) do
        local id = building.kind.id
        local parts = { building.plan and buildings.shell_node(site, building)
            or buildings.gate_node(site) }
        for _, placed in ipairs(building.plan and building.plan.rooms or {}) do
            local room = emit(("Prefabs/Pictures/Room%d_%d"):format(id, placed.room.id),
                furnished_room(site, building, placed.room))
            emit(("Image/BuildingBigIcon/%d_%d"):format(id, placed.room.id), sprite(BIG, room))
            table.insert(parts, { template = room, position = nodes.position(placed.at) })
        end
        local whole = emit("Prefabs/Pictures/Building" .. id, { children = parts })
        emit("Image/BuildingBigIcon/" .. id, sprite(BIG, whole))
        emit("Image/BuildingIcon/" .. id, sprite(SMALL, whole))
    end

    local emblem = catalogue.buildings[site.campus.pictured_by].id
    emit("Image/MapIcon/" .. site.campus.id, sprite(MAP, "Prefabs/Pictures/Building" .. emblem))
end

return pictures
