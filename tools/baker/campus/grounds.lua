-- Everything of a campus's scene that is only looked at or walked on.
local area, flat, c = require("lib.area"), require("lib.flat"), require("lib.palette")
local approach, ground = require("lib.scenery.approach"), require("lib.scenery.ground")
local landmarks, props = require("lib.scenery.landmarks"), require("lib.scenery.props")
local scatter, street = require("lib.scenery.scatter"), require("lib.scenery.street")
local motion, nodes = require("lib.motion"), require("baker.campus.nodes")

local grounds = {}

-- How far beyond the fence there are houses, then woods and fields, then only grass.
local TOWN, COUNTRY, WORLD = 90, 190, 420
-- No tree is planted in front of a prop this wide.
local SHOWPIECE = 6
local FLAT = { shadow = false }

local function footprint(placement)
    return area.around(0, 0, table.unpack(placement.size or props[placement.prop].size))
end

local function spinning_node(site, name, spinning)
    local model = site:model(("Props/%s_spinning"):format(name), spinning.model)
    local track = motion.spin(spinning.seconds, spinning.degrees)
    local node = nodes.placed(nodes.drawn("Spinning", model, { moving = true }), spinning.at)
    table.insert(node.components, motion.endless(spinning.seconds, { ["."] = track }))
    return node
end

function grounds.prop_node(site, placement)
    local prop = assert(props[placement.prop], "there is no prop " .. placement.prop)
    local name = placement.prop .. (placement.size and table.concat(placement.size, "x") or "")
    local model = prop.shared_model or site:model("Props/" .. name, function()
        return prop.model(site.theme, placement.size)
    end)
    local node = nodes.drawn(placement.prop, model, { material = prop.material })
    if prop.effect then
        node.children = { { template = prop.effect.template, position = { 0, prop.effect.y, 0 } } }
    elseif prop.spinning then
        node.children = { spinning_node(site, name, prop.spinning) }
    end
    node.scale = placement.scale
    return nodes.placed(node, nodes.position(placement.at, flat.LEVEL.lawn), placement.turn)
end

-- Bays of fence from corner to corner, stretched to fit and leaving room for the gate.
local function fence_placements(campus)
    local a, bays = campus.grounds, {}
    -- Turned so that each corner gets the pillar of one side.
    local sides = {
        { z = a[2], turn = 0 }, { z = a[4], turn = 180 },
        { x = a[1], turn = 90 }, { x = a[3], turn = -90 },
    }
    for _, side in ipairs(sides) do
        local axis, gaps = side.z and 1 or 2, {}
        if campus.gate.at[3 - axis] == (side.z or side.x) then
            local middle, half = campus.gate.at[axis], landmarks.GATE.width / 2
            gaps[1] = { middle - half, middle + half }
        end
        for _, stretch in ipairs(area.stretches(a[axis], a[axis + 2], gaps)) do
            local count = math.floor((stretch[2] - stretch[1]) / street.FENCE_BAY + 0.5)
            local bay = (stretch[2] - stretch[1]) / count
            for index = 1, count do
                local along = stretch[1] + (index - 0.5) * bay
                bays[#bays + 1] = {
                    prop = "fence", scale = { bay / street.FENCE_BAY, 1, 1 },
                    at = side.z and { along, side.z } or { side.x, along },
                    turn = side.turn,
                }
            end
        end
    end
    return bays
end

local function append(list, more)
    return table.move(more, 1, #more, #list + 1, list)
end

local function plaza_area(plaza)
    return area.around(plaza.at[1], plaza.at[2], plaza.radius * 2, plaza.radius * 2)
end

local function scattered_placements(site, placements, world)
    local campus = site.campus
    local in_view = {
        area.from(campus.gate, approach.AREA),
        area.from(campus.graduation, area.grown(landmarks.GRADUATION_LAWN, 4)),
    }
    for _, building in ipairs(site.buildings) do
        in_view[#in_view + 1] = building.area
    end
    for _, plaza in ipairs(campus.plazas) do
        in_view[#in_view + 1] = plaza_area(plaza)
    end
    for _, spot in ipairs(append(append({}, campus.money), campus.advert_stops)) do
        in_view[#in_view + 1] = area.around(spot[1], spot[2], 9, 9)
    end
    append(in_view, site.paths)

    local taken = append(append({}, in_view), flat.edges(area.grown(campus.grounds, 1), 2))
    for _, placement in ipairs(placements) do
        taken[#taken + 1] = area.from(placement, footprint(placement))
        if area.size(footprint(placement)) >= SHOWPIECE then
            table.insert(in_view, taken[#taken])
        end
    end
    local garden = scatter.new(campus.id, taken, in_view)
    garden:garden(campus.grounds, site.theme)

    local outside = { campus.grounds, in_view[1] }
    for _, road in ipairs(campus.streets) do
        table.insert(outside, ground.street_strip(road, ground.STREET / 2, world))
    end
    for _, placement in ipairs(placements) do
        local plot = area.from(placement, footprint(placement))
        outside[#outside + 1] = not area.overlap(plot, campus.grounds) and plot or nil
    end
    local town = scatter.new(campus.id, outside, { campus.grounds, in_view[1] })
    town:houses(campus.streets, area.grown(campus.grounds, TOWN), site.theme)
    town:countryside(area.grown(campus.grounds, COUNTRY), site.theme)
    return append(garden.placed, town.placed)
end

local function walking_node(site, placements)
    local campus, walkways, solids, circles = site.campus, append({}, site.paths), {}, {}
    for _, walkway in ipairs(approach.WALKWAYS) do
        table.insert(walkways, area.from(campus.gate, walkway))
    end
    table.insert(walkways, area.from(campus.graduation, landmarks.GRADUATION_LAWN))
    for index, plaza in ipairs(campus.plazas) do
        circles[index] = {}
        for corner = 1, 16 do
            circles[index][corner] = area.point_from({ at = plaza.at, turn = corner * 22.5 }, 0,
                plaza.radius)
        end
    end
    for _, placement in ipairs(placements) do
        local size = { area.size(footprint(placement)) }
        solids[#solids + 1] = props[placement.prop].blocks
            and { center = placement.at, size = size, rotation = placement.turn } or nil
    end
    local surface = nodes.walk_shape("WalkGround", walkways)
    surface.polygons = circles
    return { name = "Walking", components = { surface, { type = "WalkCut", boxes = solids } } }
end

local function fixture_nodes(site, world)
    local campus, theme = site.campus, site.theme
    local function fixture(name, frame, y, fields, make)
        local node = nodes.drawn(name, site:model(name, make), fields)
        return nodes.placed(node, nodes.position(frame.at, y), frame.turn)
    end
    local origin = { at = { 0, 0 } }
    local graduation = fixture("GraduationLawn", campus.graduation, flat.LEVEL.lawn, nil, function()
        return landmarks.graduation_lawn(theme)
    end)
    local wish = nodes.lettering("毕业快乐", 3, 13, c.butter)
    graduation.children = { nodes.placed(wish, landmarks.GRADUATION_BANNER_AT) }
    return {
        graduation,
        fixture("Lawns", origin, 0, FLAT, function() return ground.lawns(campus, world) end),
        fixture("Streets", origin, 0, FLAT, function()
            return ground.streets(campus.streets, area.grown(campus.grounds, COUNTRY + 40))
        end),
        fixture("Paths", origin, 0, FLAT, function()
            return ground.paths(site.paths, campus.plazas, theme)
        end),
        fixture("Approach", campus.gate, 0, FLAT, function() return approach.ground(theme) end),
        fixture("Station", campus.gate, 0, nil, function() return approach.station(theme) end),
    }
end

function grounds.node(site)
    local world, placements = area.grown(site.campus.grounds, WORLD), {}
    for _, group in ipairs(site.campus.scenery) do
        append(placements, group)
    end
    local children = fixture_nodes(site, world)
    table.insert(children, walking_node(site, placements))

    local scattered = scattered_placements(site, placements, world)
    local scenery = { name = "Props", children = {} }
    for index, placement in ipairs(append(append(placements, fence_placements(site.campus)),
        scattered)) do
        scenery.children[index] = grounds.prop_node(site, placement)
    end
    table.insert(children, scenery)
    return { name = "Grounds", children = children }
end

return grounds
