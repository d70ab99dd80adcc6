-- What the clinic's items share. Each faces +z, like the things of furniture.lua.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local medical = {}

-- An upright cross on a white disc, centred on the origin.
function medical.cross(radius)
    local long, short = radius * 1.4, radius * 0.48
    return {
        f.dial(radius, { 0, 0, 0 }, c.white),
        s.panel({ long, short }, { 0, -short / 2, 0.02 }, c.green),
        s.panel({ short, long }, { 0, -long / 2, 0.02 }, c.green),
    }
end

function medical.first_aid_box()
    return s.detail({
        s.box({ 0.95, 0.65, 0.55 }, { 0, 0, 0 }, c.red),
        s.box({ 0.4, 0.12, 0.1 }, { 0, 0.65, 0 }, c.white),
        s.move({ 0, 0.33, 0.3 }, medical.cross(0.27)),
    })
end

-- A desk across a footprint of 4.4 by 5, with the doctor's chair behind it and the patient's seat,
-- a plain chair unless given, in front.
function medical.surgery(level, seat)
    return {
        f.table(level, 4.2, 1.8),
        s.move({ 0, 0, -1.7 }, f.chair(level)),
        s.move({ 0, 0, 1.7 }, seat or f.chair(level), 180),
        s.move({ 0, f.TOP, -0.2 }, f.sheet(10)),
        level >= 2 and s.box({ 3.6, 1.1, 0.1 }, { 0, 0.75, 0 }, f.style(level).soft),
    }
end

-- The places of the patient and the doctor at a surgery.
function medical.surgery_points()
    return {
        { act = { 0, 0, 1.7 }, facing = 180, walk = { 0, 3.4 }, action = "sit_talk" },
        {
            role = "doctor", act = { 0, 0, -1.7 }, facing = 0, walk = { 0, -3.4 },
            action = "examine",
        },
    }
end

-- A pole on a round foot.
function medical.stand(level, height)
    local metal = f.style(level).metal
    return {
        s.cone({ 0.5, 0.25 }, { 0, 0, 0 }, metal, { sides = 5 }),
        s.rod(0.08, { 0, 0, 0 }, { 0, height, 0 }, metal),
    }
end

-- A dark screen with the trace of a pulse.
function medical.pulse(width, height)
    local beats = { { 0.46, 0.4 }, { 0.2, 0.4 }, { 0.1, 0.85 }, { -0.04, 0.15 }, { -0.14, 0.55 },
        { -0.22, 0.4 }, { -0.46, 0.4 } }
    local parts = { s.panel({ width, height }, { 0, 0, 0 }, "#1F3A44") }
    for index = 2, #beats do
        local from, to = beats[index - 1], beats[index]
        local x, y = (to[1] - from[1]) * width, (to[2] - from[2]) * height
        parts[index] = s.panel({ 0.09, math.sqrt(x * x + y * y) },
            { from[1] * width, from[2] * height, 0.02 }, c.lime,
            { rotation = { 0, 0, math.deg(math.atan(-x, y)) }, detail = true })
    end
    return s.glow(parts)
end

return medical
