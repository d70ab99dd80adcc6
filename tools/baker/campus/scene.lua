-- The scene of one campus: its managers and camera, its buildings and its grounds.
local area, approach = require("lib.area"), require("lib.scenery.approach")
local buildings, grounds = require("baker.campus.buildings"), require("baker.campus.grounds")
local markers, nodes = require("baker.campus.markers"), require("baker.campus.nodes")

local scene = {}

local ZOOM = { least = 14, start = 60, most = 110 }
-- How far past the fence the view may reach when zoomed in, and how much wider that gets.
local VIEW_MARGIN, VIEW_GROWTH = 50, 230
-- How far south and east of the middle of its view the camera is.
local CAMERA_SETBACK = 101

local function start_position(view)
    return view and { view[1] + CAMERA_SETBACK, 100, view[2] - CAMERA_SETBACK }
end

local function camera_nodes(campus)
    local reach = area.grown(campus.grounds, VIEW_MARGIN)
    local x, z = area.center(reach)
    local width, depth = area.size(reach)
    local music = { type = "AudioSource", group = "Music", loop = true }
    local camera = {
        name = "MainCamera",
        position = { 145, 100, -200 },
        rotation = nodes.FLAT_TO_VIEW,
        components = {
            { type = "Camera", main = true, size = ZOOM.start },
            { type = "DragCamera" },
            {
                type = "PinchCamera", Zoom = ZOOM.start,
                ClampMin = ZOOM.least, ClampMax = ZOOM.most,
            },
        },
        children = { { name = "Music", components = { music } } },
    }
    local control = {
        name = "CameraCtrl",
        components = {
            { type = "BoxCollider", center = { x, 0, z }, size = { width, 1, depth } },
            {
                type = "CameraCtrl", MaxExtand = VIEW_GROWTH, AudioListener = "Listener",
                firstCamera = "FirstCamera", StartPos = start_position(campus.opening_view),
            },
        },
        children = {
            { name = "Listener", rotation = -45, components = { { type = "AudioListener" } } },
            {
                name = "FirstCamera", active = false,
                components = { { type = "Camera", fieldOfView = 70, priority = 1 } },
            },
        },
    }
    return camera, control
end

local function spawner_node(gate)
    local meeting = approach.MEETING_POINT
    local function from_spawner(spots)
        local moved = {}
        for index, spot in ipairs(spots) do
            moved[index] = { spot[1] - meeting[1], spot[2] - meeting[2] }
        end
        return moved
    end
    local points = nodes.points("Points", "Point", from_spawner(approach.SPAWN_POINTS))
    local bays, places = nodes.points("CarPark", "Bay", from_spawner(approach.PARKING_PLACES))
    local node = nodes.point("Spawner", area.point_from(gate, table.unpack(meeting)), gate.turn)
    node.components = { { type = "Spawner", car = "Prefabs/Car", parkPlace = places } }
    node.children = { points, bays }
    return node
end

local function road_graph(name, gate, leaving)
    local roads = {}
    for index, road in ipairs(approach.roads(leaving)) do
        roads[index] = {}
        for place, point in ipairs(road) do
            roads[index][place] = area.point_from(gate, table.unpack(point))
        end
    end
    return { type = "PointGraph", name = name, roads = roads }
end

local function path_manager_node(campus)
    local fireworks = nodes.point("LiHua", campus.graduation.at)
    fireworks.template, fireworks.active = "Prefabs/FX/Fireworks", false
    return {
        name = "PathManager",
        components = {
            { type = "PathManager", Gate = "Gate", Graduation = "Graduation", LiHua = "LiHua" },
            road_graph("InPoint Graph", campus.gate, false),
            road_graph("OutPoint Graph", campus.gate, true),
        },
        children = {
            nodes.point("Gate", area.point_from(campus.gate, 0, 2)),
            nodes.point("Graduation", campus.graduation.at, 180),
            fireworks,
        },
    }
end

function scene.of(site)
    local campus = site.campus
    local environment = { name = "Environment", children = {} }
    for index, building in ipairs(site.buildings) do
        environment.children[index] = buildings.node(site, building)
    end
    local money = nodes.points("Money", "Pile", campus.money)
    for _, pile in ipairs(money.children) do
        pile.template = markers.MONEY
    end
    local camera, camera_control = camera_nodes(campus)
    return {
        name = "Campus" .. campus.id,
        children = {
            camera, camera_control, grounds.node(site), environment, money,
            { name = "GameManager", components = { { type = "GameManager" } } },
            path_manager_node(campus), spawner_node(campus.gate),
        },
    }
end

return scene
