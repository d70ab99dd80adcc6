-- The badge over each kind of building. Each is centred, faces +z and fits a circle of radius 2.
local s, c = require("lib.shapes"), require("lib.palette")
local town = require("lib.scenery.town")

local emblems = {}

local function bar(width, height, x, y, color, layer)
    return s.panel({ width, height }, { x, y - height / 2, 0.03 * (layer or 1) }, color)
end

local function dot(radius, x, y, color, layer)
    return s.disc(radius, { x, y, 0.03 * (layer or 1) }, color,
        { rotation = { 90, 0, 0 }, sides = 10 })
end

local function shape(outline, color, layer)
    return s.cutout(outline, 0, { 0, 0, 0.03 * (layer or 1) }, color)
end

function emblems.clock()
    return s.move({ 0, 0, 0.03 }, town.clock_face(1.7))
end

function emblems.cross()
    return { bar(2.6, 0.9, 0, 0, c.green), bar(0.9, 2.6, 0, 0, c.green) }
end

function emblems.moon()
    return { dot(1.4, 0, 0, c.gold), dot(1.1, 0.6, 0.4, c.white, 2) }
end

function emblems.star()
    local points = {}
    for index = 1, 10 do
        local radius, angle = index % 2 == 0 and 1.6 or 0.7, index * math.pi / 5
        points[index] = { -radius * math.sin(angle), radius * math.cos(angle) }
    end
    return shape(points, c.gold)
end

function emblems.bowl()
    return {
        dot(0.95, 0, 0.1, c.butter),
        shape({ { -1.4, 0.1 }, { -0.7, -1.2 }, { 0.7, -1.2 }, { 1.4, 0.1 } }, c.red, 2),
    }
end

function emblems.bag()
    return {
        dot(0.75, 0, 0.6, c.walnut), dot(0.5, 0, 0.6, c.white, 2),
        shape({ { -1.2, -1.2 }, { 1.2, -1.2 }, { 1, 0.5 }, { -1, 0.5 } }, c.rose, 3),
    }
end

function emblems.parcel()
    return { bar(2.4, 2, 0, 0, c.cardboard), bar(0.5, 1, 0, 0.5, c.walnut, 2) }
end

function emblems.book()
    return s.mirror(shape({ { 0.08, -1.1 }, { 1.4, -0.8 }, { 1.4, 1 }, { 0.08, 0.7 } }, c.indigo))
end

function emblems.dumbbell()
    return { bar(3, 0.4, 0, 0, c.iron), s.mirror(bar(0.6, 1.7, 0.9, 0, c.charcoal, 2)) }
end

function emblems.toque()
    return {
        dot(1.75, 0, 0, c.red),
        dot(0.7, 0, 0.65, c.white, 2), s.mirror(dot(0.6, 0.7, 0.3, c.white, 2)),
        bar(1.5, 1.2, 0, -0.5, c.white, 2),
    }
end

return emblems
