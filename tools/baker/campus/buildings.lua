-- The node of one building: its plot, shell and rooms, and the points that events use.
local area, flat, c = require("lib.area"), require("lib.flat"), require("lib.palette")
local building_shell = require("lib.architecture.building_shell")
local landmarks = require("lib.scenery.landmarks")
local marker_models = require("lib.architecture.markers")
local markers, nodes = require("baker.campus.markers"), require("baker.campus.nodes")
local room_shell = require("lib.architecture.room_shell")
local rooms = require("baker.campus.rooms")

local buildings = {}

local BUFF_EFFECTS = { "Prefabs/FX/BuffMoney", "Prefabs/FX/BuffSpeed", "Prefabs/FX/BuffProperty" }

-- Buildings of one kind may differ in their rows and archways.
local function model_name(folder, building)
    return ("%s/%s%d"):format(folder, building.kind.key, building.index)
end

local function plot_node(site, building)
    local plan, style = building.plan, building.style
    local middle = { area.center(plan.slab) }
    local sign = nodes.drawn("Sign", site:model("Signs/" .. building.kind.key, function()
        return marker_models.plot_sign(style)
    end))
    local name = nodes.lettering(building.kind.name, 3.8, 14.5, c.shade(style.trim, 0.45))
    sign.children = { nodes.placed(name, { 0, marker_models.PLOT_NAME_HEIGHT, 0.05 }, 180) }
    local plot = site:model(model_name("Plots", building), function()
        return marker_models.plot(plan, style, site.theme.grass)
    end)
    return {
        name = "交互区域",
        components = nodes.tappable(plan.slab, 2),
        children = {
            nodes.drawn("Plot", plot), nodes.point("outRoomGround", middle),
            nodes.placed(sign, nodes.position({ middle[1] + 4, middle[2] - 4 }),
                nodes.FACING_CAMERA),
        },
    }
end

function buildings.shell_node(site, building)
    local model = site:model(model_name("Buildings", building), function()
        return building_shell.model(building.plan, building.openings, building.style)
    end)
    local shell = nodes.drawn("BuildingShell", model, { material = "Material/Indoor" })
    local name = nodes.lettering(building.kind.name, 2.4, 12, c.white)
    local roof = site:model(model_name("Roofs", building), function()
        return building_shell.roof(building.plan, building.style)
    end)
    shell.children = {
        nodes.drawn("Roof", roof), nodes.placed(name, building_shell.name_at(building.plan)),
    }
    return shell
end

-- Always there, so that buying a room walls nobody in.
local function walking_node(building)
    local solids = building_shell.solids(building.plan, building.openings)
    for _, placed in ipairs(building.plan.rooms) do
        for _, solid in ipairs(room_shell.solids(placed.room)) do
            solids[#solids + 1] = area.moved(solid, table.unpack(placed.at))
        end
    end
    return {
        name = "Walking",
        components = {
            nodes.walk_shape("WalkGround", { area.grown(building.plan.slab, 0.1) }),
            nodes.walk_shape("WalkCut", solids),
        },
    }
end

-- All lie along the porch, where nothing hides them.
local function event_points_node(width)
    local function along(name, share)
        return nodes.point(name, { width * share, 2.2 }, nodes.FACING_CAMERA)
    end
    local show = nodes.point("Show", { width - 1.8, 1.8 }, nodes.FACING_CAMERA)
    return {
        name = "SEPoints",
        children = {
            { name = "Good", children = { along("Point1", 0.15), along("Point2", 0.7), show } },
            { name = "Bad", children = { along("Point1", 0.25), along("Point2", 0.55) } },
        },
    }
end

local function add_status_nodes(children, middle)
    table.insert(children, markers.tip({ middle[1] - 3, middle[2] + 3 }))
    for index, effect in ipairs(BUFF_EFFECTS) do
        local node = nodes.point("FXBUFF" .. index, middle)
        node.template, node.active = effect, false
        table.insert(children, node)
    end
end

local function furnish(site, building, node, component)
    local plan = building.plan
    node.children = { plot_node(site, building), walking_node(building) }
    for index, placed in ipairs(plan.rooms) do
        local room = rooms.node(site, building, placed, index - 1)
        if index == 1 then
            -- A room's children show as soon as its building is bought, and nothing else does.
            local origin = nodes.position({ -placed.at[1], -placed.at[2] })
            table.insert(room.children, nodes.placed(buildings.shell_node(site, building), origin))
        end
        component.rooms[index] = room.name
        table.insert(node.children, room)
    end
    table.insert(node.children, event_points_node(plan.slab[3]))
    add_status_nodes(node.children, { area.center(plan.slab) })
end

function buildings.gate_node(site)
    local model = site:model("Gate", function() return landmarks.gate(site.theme) end)
    local gate = nodes.placed(nodes.drawn("Gate", model), { 0, flat.LEVEL.lawn, 0 })
    local name = nodes.lettering(site.campus.name, 2.5, 13.4, c.butter)
    gate.children = {
        nodes.placed(name, landmarks.GATE.name_at),
        { template = "Prefabs/FX/LightPool", position = { 0, -flat.LEVEL.lawn, -3 }, scale = 2 },
    }
    return gate
end

-- The gate is a building too, but has no rooms and is never for sale.
local function furnish_gate(site, building, node)
    local name = nodes.lettering(building.kind.name, 2, 10, c.white)
    node.rotation = site.campus.gate.turn
    node.children = {
        { name = "交互区域", children = { { name = "outRoomGround" }, name } },
        buildings.gate_node(site),
    }
    add_status_nodes(node.children, { 0, 0 })
end

function buildings.node(site, building)
    local kind = building.kind
    local node = nodes.point(("%s_%d"):format(kind.key, building.index), building.at)
    local component = {
        type = "Building", id = kind.id, index = building.index, rooms = {},
        IsBuilt = building.built,
    }
    node.components = { component }
    if building.plan then
        furnish(site, building, node, component)
    else
        furnish_gate(site, building, node)
    end
    return node
end

return buildings
