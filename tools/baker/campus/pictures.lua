-- The pictures of buildings, rooms and campuses that the interface shows: snapshots of their own
-- models, furnished. A kind that stands on both campuses is pictured from the first.
local area, flat, c = require("lib.area"), require("lib.flat"), require("lib.palette")
local furniture, s = require("lib.furniture"), require("lib.shapes")
local ground = require("lib.scenery.ground")
local catalogue = require("baker.catalogue")
local buildings, rooms = require("baker.campus.buildings"), require("baker.campus.rooms")
local grounds, nodes = require("baker.campus.grounds"), require("baker.campus.nodes")

local pictures = {}

local SHOWN_LEVEL = 3
local BIG, SMALL, MAP = { 300, 240 }, { 130, 130 }, { 300, 240 }
local POSTCARD_SPOTS = {
    { 0, 20 }, { -17, 12 }, { -17, 24 }, { -12, 33 }, { 2, 35 }, { 16, 32 }, { 18, 8 },
}

-- A snapshot draws no lettering, so a name board bears a row of stars in its place.
local function starred(site, node)
    for _, child in ipairs(node.children) do
        if child.name == "Text" then
            child.components = nodes.drawn("Stars", site:model("BoardStars", function()
                return s.row(3, { 3.4, 0, 0 }, s.move(nil, furniture.star(1.4, c.butter), 180))
            end)).components
        end
    end
    return node
end

local function furnished_room(site, building, room)
    local children = {
        nodes.drawn("Shell", rooms.shell_model(site, building, room)), { template = room.decor },
    }
    for _, placed in ipairs(room.items) do
        local node = nodes.point(placed.item.key, placed.at, placed.turn)
        node.template = catalogue.template(placed.item, SHOWN_LEVEL)
        node.children = { rooms.shown_node(placed) }
        table.insert(children, node)
    end
    return { children = children }
end

-- A snapshot is square, and these subjects are wider than high: it may overhang above and below.
local function sprite(size, template)
    local snapshot = { template = template, turn = nodes.FACING_CAMERA, pitch = 35 }
    return { size = size, layers = { { snapshot = snapshot, size = { size[1], size[1] } } } }
end

-- The gate, the fountain and a few trees on a slab of lawn.
local function postcard(site)
    local theme, lawn = site.theme, { -22, -7, 22, 37 }
    local model = site:model("Postcard", function()
        local path, plaza = { -6, lawn[2] + 1, 6, 10 }, { at = { 0, 20 }, radius = 12 }
        return {
            flat.block(lawn, -3.3, 2.4, c.soil, { round = 5, sides = 3 }),
            flat.block(area.grown(lawn, 0.3), -0.9, 0.6, theme.grass, { round = 5, sides = 3 }),
            ground.paths({ path }, { plaza }, theme),
        }
    end)
    local children = { nodes.drawn("Lawn", model), starred(site, buildings.gate_node(site)) }
    for index, name in ipairs(site.campus.postcard) do
        table.insert(children, grounds.prop_node(site, { prop = name, at = POSTCARD_SPOTS[index] }))
    end
    return { children = children }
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
        local front = building.plan and buildings.shell_node(site, building)
            or buildings.gate_node(site)
        local parts = { starred(site, front) }
        for _, placed in ipairs(building.plan and building.plan.rooms or {}) do
            local room = emit(("Prefabs/Pictures/Room%d_%d"):format(id, placed.room.id),
                furnished_room(site, building, placed.room))
            emit(("Image/BuildingBigIcon/%d_%d"):format(id, placed.room.id), sprite(BIG, room))
            table.insert(parts, { template = room, position = nodes.position(placed.at) })
        end
        local whole = emit("Prefabs/Pictures/Building" .. id, { children = parts })
        emit("Image/BuildingBigIcon/" .. id, sprite(BIG, whole))
        -- Many rooms are a blur when small, so the last that comes with the building stands for it.
        local typical = #parts > 2 and parts[building.kind.comes_with + 1].template
        emit("Image/BuildingIcon/" .. id, sprite(SMALL, typical or whole))
    end

    local campus = emit("Prefabs/Pictures/Campus" .. site.campus.id, postcard(site))
    emit("Image/MapIcon/" .. site.campus.id, sprite(MAP, campus))
end

return pictures
