-- The town around a campus. It is only ever seen from afar. Fronts face +z.
local s, c = require("lib.shapes"), require("lib.palette")
local street = require("lib.scenery.street")

local town = {}

-- A row of windows on a wall `distance` from the middle; some stay lit at night.
local function windows(count, step, y, distance)
    return s.row(count, { step, 0, 0 }, function(index)
        local lit = (index + math.floor(y)) % 3 == 0
        return {
            s.detail(s.panel({ 2.6, 3 }, { 0, y - 0.3, distance + 0.03 }, c.white)),
            s.panel({ 2, 2.4 }, { 0, y, distance + 0.06 }, lit and c.lamp or c.window,
                { glow = lit }),
        }
    end)
end

local function windows_all_round(width, depth, y)
    return {
        s.mirror(windows(width // 5, 4.6, y, depth / 2), "z"),
        s.mirror(s.move(nil, windows(depth // 5, 4.6, y, width / 2), 90)),
    }
end

-- Its ridge runs along x.
function town.gable_roof(width, depth, rise, roof, wall)
    local half = depth / 2
    local gable = { { -half, 0 }, { half, 0 }, { 0, rise } }
    local eave, drop = half + 1, rise / half
    local tiles = {
        { -eave, -drop }, { 0, rise }, { eave, -drop },
        { eave, 0.7 - drop }, { 0, rise + 0.7 }, { -eave, 0.7 - drop },
    }
    return {
        s.cutout(gable, width, nil, wall, { rotation = 90 }),
        s.cutout(tiles, width + 1.6, nil, roof, { rotation = 90 }),
    }
end

function town.cottage(wall, roof)
    return {
        s.box({ 16, 7.5, 12 }, nil, wall),
        s.move({ 0, 7.5, 0 }, town.gable_roof(16, 12, 4.6, roof, wall)),
        s.box({ 1.8, 5, 1.8 }, { -4.5, 8.5, 2 }, c.brick),
        windows_all_round(16, 12, 3),
        s.panel({ 2.8, 5.8 }, { 0, 0, 6.1 }, c.shade(roof)),
    }
end

function town.town_house(wall, roof)
    return {
        s.box({ 15, 13, 13 }, nil, wall),
        s.box({ 16.6, 4, 14.6 }, { 0, 13, 0 }, roof, { taper = { 0.5, 0.3 } }),
        windows_all_round(15, 13, 2.6), windows_all_round(15, 13, 8.4),
        s.panel({ 2.8, 5.6 }, { 0, 0, 6.6 }, c.shade(roof)),
    }
end

function town.store(wall, awning)
    return {
        s.box({ 18, 9, 13 }, nil, wall),
        s.box({ 18.8, 0.9, 13.8 }, { 0, 9, 0 }, awning),
        s.quad({ 17, 12 }, { 0, 9.93, 0 }, c.light_grey),
        s.box({ 3.4, 1.6, 2.6 }, { -4, 9.9, -2 }, c.white),
        s.panel({ 10, 3.6 }, { -2.4, 1.4, 6.55 }, c.lamp, { glow = true }),
        s.panel({ 2.8, 5 }, { 5.6, 0, 6.55 }, c.shade(awning)),
        s.move({ 0, 5.6, 7.8 }, street.awning(17, 2.8, awning)),
        s.mirror(s.move(nil, windows(2, 5, 3, 9), 90)),
        s.move(nil, windows(3, 5, 3, 6.5), 180),
    }
end

function town.windmill(roof)
    return {
        s.cylinder({ 5.4, 14 }, nil, c.cream, { top = 3.6, smooth = false }),
        s.cone({ 4.5, 4.6 }, { 0, 14, 0 }, roof, { smooth = false }),
        s.box({ 2.6, 4.6, 1 }, { 0, 0, 4.7 }, c.dark_wood),
    }
end

-- About their hub.
function town.windmill_sails()
    local sail = {
        s.box({ 0.4, 10, 0.3 }, nil, c.dark_wood),
        s.box({ 2.4, 7.4, 0.15 }, { 1.3, 2.4, 0 }, c.white),
    }
    return s.row(4, { 0, 0, 0 }, function(quarter)
        return s.move(nil, sail, { 0, 0, 90 * quarter })
    end)
end

function town.field(crop)
    return {
        s.quad({ 30, 24 }, { 0, 0.04, 0 }, c.mix(c.soil, c.sand, 0.45)),
        s.row(6, { 0, 0, 3.8 }, s.box({ 28, 1, 2.6 }, nil, crop, { taper = { 0.98, 0.4 } })),
    }
end

-- Where everyone arrives. Its open side faces +z, away from the camera, so that people and cars
-- come and go unseen under its roof.
function town.station(width, depth, theme)
    local height, half = 8, depth / 2
    return {
        s.box({ width, height, 1 }, { 0, 0, 0.5 - half }, c.cream),
        s.mirror(s.box({ 1, height, depth }, { width / 2 - 0.5, 0, 0 }, c.cream)),
        s.box({ width + 0.3, 1.4, 1.3 }, { 0, 0, 0.5 - half }, theme.masonry),
        s.box({ 1.3, 1.4, depth }, { width / 2 - 0.5, 0, 0 }, theme.masonry),
        s.box({ width + 2, 3, depth + 2 }, { 0, height, 0 }, theme.roof, { taper = { 0.8, 0.3 } }),
        s.move(nil, windows(width // 6, 5.6, 3, half), 180),
        s.move(nil, windows(depth // 6, 5.6, 3, width / 2), 90),
        s.box({ 4, 3.6, 4 }, { 0, height + 2.6, 0 }, c.cream),
        s.box({ 5.2, 2.2, 5.2 }, { 0, height + 6.2, 0 }, theme.roof, { taper = 0.05 }),
        s.around(4, s.move({ 0, height + 4.6, 2.05 }, town.clock_face(1.3))),
    }
end

-- Centred, and facing +z.
function town.clock_face(radius)
    local upright = { rotation = { 90, 0, 0 }, sides = 12 }
    local function hand(length, angle)
        return s.panel({ radius * 0.13, radius * length }, { 0, 0, 0.08 }, c.black,
            { rotation = { 0, 0, angle } })
    end
    return {
        s.disc(radius * 1.15, nil, c.brass, upright),
        s.glow(s.disc(radius, { 0, 0, 0.04 }, c.white, upright)),
        hand(0.8, 60), hand(0.55, -55),
    }
end

return town
