local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local plumbing = require("lib.plumbing")

local HEAD = { 0, 5.5, 0 }

local function model(level)
    local style = f.style(level)
    local duck = {
        s.dome({ 0.25, 0.28, 0.32 }, { 0, 0, 0 }, c.yellow, { sides = 5 }),
        s.sphere(0.17, { 0, 0.38, 0.14 }, c.yellow, { sides = 5, rings = 3 }),
        s.cone({ 0.08, 0.18 }, { 0, 0.36, 0.26 }, c.orange, { sides = 3, rotation = { 90, 0, 0 } }),
    }
    local screen = level <= 2 and s.box({ 0.1, 2, 2.7 }, { 1.52, 0.7, 0.05 }, style.accent)
        or s.box({ 0.08, 3.8, 2.7 }, { 1.52, 0.2, 0.05 }, c.glass)
    local spray = s.around(7, s.rod(0.035, { 0.2, 5.5, 0 }, { 0.95, 0.3, 0 }, c.clear_water))
    local foam = s.around(5, s.dome(0.36, { 0.8, 0.2, 0 }, c.white, { sides = 5 }))
    return {
        s.move({ 0, 0, -1.32 }, plumbing.backing(level, 3.2, 5.4)),
        s.box({ 3.1, 0.2, 2.8 }, { 0, 0, 0.08 }, level == 1 and style.frame or c.white),
        s.quad({ 2.6, 2.3 }, { 0, 0.22, 0.08 }, level == 1 and style.top or c.sky),
        s.mirror({ screen, s.rod(0.08, { 1.52, 0, 1.4 }, { 1.52, level <= 2 and 2.8 or 4, 1.4 },
            style.metal) }),
        s.rod(0.09, { 0, 2.3, -1.2 }, { 0, 5.9, -1.2 }, style.metal),
        s.rod(0.09, { 0, 5.9, -1.25 }, { 0, 5.8, 0 }, style.metal),
        s.cone({ 0.3 + level * 0.08, 0.4 }, HEAD, style.metal),
        s.detail({
            f.dial(0.18, { 0.35, 2.4, -1.26 }, c.red, 6),
            f.dial(0.18, { -0.35, 2.4, -1.26 }, c.blue, 6),
            level >= 2 and s.box({ 0.9, 0.1, 0.45 }, { 0.95, 3, -1.1 }, c.white),
            level >= 2 and s.move({ 0.95, 3.1, -1.1 }, f.bottle(c.rose)),
            level >= 4 and s.move({ -1, 0.22, 0.9 }, duck, 30),
            level == 5 and s.move({ -0.85, 4.4, -1.27 }, f.star(0.45)),
        }),
    }, {
        working = { spray, foam },
        particles = { { template = "Prefabs/FX/Steam", position = { 0, 2.5, 0 } } },
    }
end

return {
    id = 1006,
    name = "淋浴间",
    description = "校园十大歌手，九个在这里出道。",
    cost = 70,
    earns = 6,
    seconds = { 6, 4 },
    gives = { clean = 16, mood = 2 },
    footprint = { 3.2, 3 },
    points = {
        { act = { 0, 0.2, 0.1 }, facing = 0, walk = { 0, 2.4 }, action = "shower" },
    },
    model = model,
}
