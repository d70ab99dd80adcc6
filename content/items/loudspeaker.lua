local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function horn(color)
    local profile = { { 0.16, 0 }, { 0.2, 0.45 }, { 0.58, 0.95 } }
    return s.group({ rotation = { 100, 0, 0 } }, {
        s.lathe(profile, { 0, 0, 0 }, color),
        s.disc(0.56, { 0, 0.94, 0 }, c.shade(color, 0.4)),
        s.detail(s.disc(0.16, { 0, 0.97, 0 }, c.white, { sides = 6 })),
    })
end

local function cabinet(color, cones)
    local cone = {
        f.dial(0.32, { 0, 0, 0.02 }, c.charcoal),
        s.detail(f.dial(0.13, { 0, 0, 0.04 }, c.steel, 6)),
    }
    local height = cones * 0.72 + 0.15
    return {
        s.box({ 1, height, 0.7 }, { 0, 0, -0.25 }, color),
        s.move({ 0, height / 2, 0.1 }, s.row(cones, { 0, 0.7, 0 }, cone)),
    }
end

local function model(level)
    local style = f.style(level)
    local plate = s.box({ 0.7, 0.8, 0.14 }, { 0, 5.4, -0.53 }, style.frame)
    return ({
        s.move({ 0, 5.3, 0 }, cabinet(style.frame, 1)),
        { plate, s.move({ 0, 5.8, -0.45 }, horn(style.accent)) },
        { plate, s.mirror(s.move({ 0.15, 5.8, -0.45 }, horn(style.accent), 25, 0.85)) },
        s.move({ 0, 5, 0 }, cabinet(style.accent, 2)),
        {
            plate,
            s.mirror(s.move({ 0.15, 5.5, -0.45 }, horn(style.metal), 28, 0.8)),
            s.move({ 0, 6.2, -0.45 }, horn(style.metal), 0, 0.9),
        },
    })[level]
end

return {
    id = 1060,
    name = "广播",
    description = "眼保健操，现在开始。",
    cost = 35,
    gives = { health = { 0.3, 0.7 } },
    improves = { "desks" },
    footprint = { 1.6, 1.2 },
    hung = { 5, 6.6 },
    model = model,
}
