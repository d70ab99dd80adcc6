-- The node of one room, with its shell, doors, items and points.
local area, motion = require("lib.area"), require("lib.motion")
local catalogue = require("baker.catalogue")
local markers, nodes = require("baker.campus.markers"), require("baker.campus.nodes")
local marker_models = require("lib.architecture.markers")
local room_shell = require("lib.architecture.room_shell")
local walls = require("lib.architecture.walls")

local rooms = {}

-- How far the points on the two sides of a door are from its wall.
local DOORSTEP, THRESHOLD = 2.4, 1.6
local DOOR_SWING = 100
local INDOOR = { material = "Material/Indoor" }

-- The node of what a placed item is `showing`, if anything. It comes and goes with the item.
function rooms.shown_node(placed)
    local model = placed.showing and catalogue.shown(placed.item, placed.showing)
    return model and nodes.drawn("Shown", model, INDOOR)
end

local function item_node(placed, name)
    local item, level = placed.item, math.max(1, placed.level)
    local model = { name = item.file_name .. level, template = catalogue.template(item, level) }
    local children, points = { model, rooms.shown_node(placed) }, {}
    for index, point in ipairs(item.points) do
        local walk, act = "Walk" .. index, "Act" .. index
        points[index] = { roleId = point.role_id, walkPoint = walk, actPoint = act }
        table.insert(children, nodes.point(walk, point.walk))
        table.insert(children, { name = act, position = point.act, rotation = point.facing })
    end
    local component = { type = "Item", id = item.id, Lv = placed.level, points = points }
    if item.line then
        children[#children + 1], component.queuePoints = nodes.points("Line", "Corner", item.line)
    end
    if item.blocks then
        local footprint = area.around(0, 0, table.unpack(item.footprint))
        table.insert(children,
            { name = "Cut", components = { nodes.walk_shape("WalkCut", { footprint }) } })
    end
    local node = nodes.point(name, placed.at, placed.turn)
    node.components, node.children = { component }, children
    return node
end

local function doors_node(site, room, style)
    local leaves = site:model("Doors/" .. room.key, function()
        return room_shell.door_leaves(style)
    end)
    local doors, half = {}, room_shell.DOOR_WIDTH / 2
    for index, x in ipairs(room.doors) do
        doors[index] = nodes.point("Door" .. index, { x, -(room.size[2] + walls.THICKNESS) / 2 })
        doors[index].components = { motion.door({ Left = DOOR_SWING, Right = -DOOR_SWING }) }
        doors[index].children = {
            nodes.drawn("Leaves", leaves, { material = INDOOR.material, moving = true }),
            nodes.point("Left", { -half, 0 }), nodes.point("Right", { half, 0 }),
        }
    end
    return { name = "door", children = doors }
end

function rooms.shell_model(site, building, room)
    return site:model("Rooms/" .. room.key, function()
        return room_shell.model(room, site:room_style(building, room))
    end)
end

-- What shows only once the room is built.
local function furnishing_node(site, building, room)
    local children = {
        nodes.drawn("Shell", rooms.shell_model(site, building, room), INDOOR),
        doors_node(site, room, site:room_style(building, room)),
        { name = "Decor", template = room.decor },
    }
    local supervisor = room.supervisor
    if supervisor then
        local her = nodes.point("SuGuan", supervisor.at)
        her.template = "Prefabs/Roles/SuGuan_1"
        table.insert(children, nodes.point("huhanPoint", supervisor.call, supervisor.call_turn))
        table.insert(children,
            { name = "bedPoint", position = supervisor.bed, rotation = supervisor.bed_turn })
        table.insert(children, her)
    end
    return { name = "环境", children = children }
end

local function purchase_node(site, room)
    local floor = room_shell.floor(room)
    local bare = site:model("BareFloors/" .. room.key, function()
        return marker_models.bare_floor(floor)
    end)
    local ground = nodes.drawn("inRoomGround", bare, INDOOR)
    ground.children = { { name = "+HAO", template = markers.PLUS, position = { 1, 3.2, -1 } } }
    return {
        name = "交互区域",
        components = nodes.tappable(area.grown(floor, walls.THICKNESS), 2),
        children = { ground },
    }
end

local function rubbish_node(building, room, index)
    local group = nodes.points("Rubbish", "Spot", room.rubbish)
    local point = {
        type = "RubbishPoint", buildingID = building.kind.id, id = room.id, roomIndex = index,
    }
    for _, spot in ipairs(group.children) do
        spot.components = { point }
    end
    return group
end

local function door_points(room, offset)
    local spots = {}
    for index, x in ipairs(room.doors) do
        spots[index] = { x, -room.size[2] / 2 + offset }
    end
    return spots
end

-- `placed` is the room's entry in the floor plan, and `index` counts from 0.
function rooms.node(site, building, placed, index)
    local room = placed.room
    local component = {
        type = "Room", id = room.id, index = index, items = {},
        IsBuilt = index < building.kind.comes_with,
    }
    local children = { purchase_node(site, room), furnishing_node(site, building, room) }
    local function add_points(field, name, spots)
        children[#children + 1], component[field] = nodes.points(name, "Point", spots)
    end
    add_points("inPoints", "Doorsteps", door_points(room, -DOORSTEP))
    add_points("outPoints", "Thresholds", door_points(room, THRESHOLD))
    if room.line then
        add_points("queuePoints", "Line", room.line)
    end
    for place, item in ipairs(room.items) do
        component.items[place] = ("%s_%d"):format(item.item.key, place - 1)
        table.insert(children, item_node(item, component.items[place]))
    end
    if room.rubbish then
        table.insert(children, rubbish_node(building, room, index))
    end
    if room.type == "classroom" then
        table.insert(children, markers.tip({ 0, 0 }))
    end

    local node = nodes.point(("%s_%d"):format(room.key, index), placed.at)
    node.components, node.children = { component }, children
    return node
end

return rooms
