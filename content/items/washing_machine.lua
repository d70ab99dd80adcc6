local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local motion = require("lib.motion")

local DOOR = { 0, 1.1, 1.17 }

local function twin_tub(style)
    return {
        s.box({ 2.3, 2, 2.1 }, { 0, 0, 0 }, c.tint(c.mint), { bevel = 0.1 }),
        s.box({ 2.3, 0.55, 0.4 }, { 0, 1.95, -0.85 }, c.white),
        s.disc(0.62, { 0.4, 2.02, 0.2 }, c.water),
        s.box({ 0.7, 0.1, 1.3 }, { -0.68, 2, 0.2 }, style.frame),
        s.detail(s.row(3, { 0.6, 0, 0 }, f.dial(0.15, { 0, 2.25, -0.63 }, c.red, 6))),
    }
end

local function model(level)
    local style = f.style(level)
    if level == 1 then
        local suds = s.around(3, s.dome(0.3, { 0.28, 0, 0 }, c.white, { sides = 5 }))
        return twin_tub(style), { working = s.move({ 0.4, 2.02, 0.2 }, suds) }
    end
    local rim = level == 5 and style.metal or level == 4 and c.white or style.accent
    local clothes = s.row(3, { 0.3, 0.12, 0.005 }, function(index)
        return f.dial(0.24, { 0, -0.15, 0.03 }, f.cheerful(index * 2), 5)
    end)
    local basket = {
        s.box({ 1, 0.55, 0.8 }, { 0, 0, 0 }, c.pale_wood, { taper = 1.2 }),
        s.dome({ 0.5, 0.35, 0.4 }, { 0, 0.55, 0 }, c.pink, { sides = 5 }),
    }
    return {
        s.box({ 2.4, 2.6, 2.1 }, { 0, 0, 0 }, style.shell, { bevel = 0.1 }),
        f.drum(0.84, 0.1, { 0, 1.1, 1.05 }, rim, 10),
        f.dial(0.64, DOOR, c.water, 10),
        s.detail({
            f.dial(0.17, { -0.8, 2.22, 1.07 }, style.metal, 6),
            s.panel({ 0.9, 0.26 }, { 0.5, 2.1, 1.07 }, level >= 3 and c.screen or c.grey),
            level >= 3 and s.move({ -0.7, 2.6, -0.4 }, f.bottle(c.orange), 0, 1.3),
            level >= 4 and s.move({ 0.4, 2.6, -0.1 }, basket),
            level == 5 and s.move({ -0.3, 2.22, 1.07 }, f.star(0.2)),
        }),
    }, {
        moving = { part = clothes, at = DOOR, seconds = 0.7,
            track = motion.spin(0.7, { 0, 0, 360 }) },
    }
end

return {
    id = 1008,
    name = "洗衣机",
    description = "进去两只袜子，出来一只。",
    cost = 60,
    earns = 5,
    seconds = { 5, 3 },
    gives = { clean = 12 },
    footprint = { 2.6, 2.6 },
    points = {
        { act = { 0, 0, 2.6 }, facing = 180, action = "laundry" },
    },
    model = model,
}
