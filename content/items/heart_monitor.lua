local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local medical = require("lib.medical")
local motion = require("lib.motion")

local HEART = {
    { 0, -0.45 }, { 0.44, 0.02 }, { 0.48, 0.26 }, { 0.32, 0.42 }, { 0.13, 0.41 }, { 0, 0.26 },
    { -0.13, 0.41 }, { -0.32, 0.42 }, { -0.48, 0.26 }, { -0.44, 0.02 },
}
local BEAT = 0.8

local function model(level)
    local style = f.style(level)
    local width, height = 1.5 + level * 0.2, 1.1 + level * 0.16
    local cylinder = {
        s.cylinder({ 0.28, 1.3 }, { 0, 0, 0 }, c.blue, { sides = 6 }),
        s.cone({ 0.28, 0.35 }, { 0, 1.3, 0 }, style.metal, { sides = 6 }),
    }
    local heart = s.cutout(HEART, 0.2, { 0, 0, 0 }, c.red, { scale = 0.6 + level * 0.1 })
    return {
        level == 1 and f.table(level, 2.3, 1.6)
            or f.counter(level, 2.1, 1.6, level <= 3 and 1 or 2),
        s.move({ 0, f.TOP, -0.2 }, {
            s.box({ width, height + 0.5, 0.8 }, { 0, 0, 0 }, style.shell, { bevel = 0.08 }),
            s.move({ 0, 0.5, 0.42 }, medical.pulse(width - 0.3, height - 0.2)),
            s.detail({
                s.row(level, { 0.4, 0, 0 }, function(index)
                    return f.dial(0.13, { 0, 0.26, 0.42 }, f.cheerful(index), 6)
                end),
                level >= 2 and s.quad({ 0.6, 0.62 }, { 0.5, 0.02, 0.7 }, c.pink),
                level >= 2 and s.panel({ 0.6, 0.8 }, { 0.5, -0.78, 1.02 }, c.pink),
            }),
        }),
        level >= 4 and s.detail(s.move({ 1.25, 0, 0.4 }, cylinder)),
    }, {
        moving = {
            part = heart, at = { 0, f.TOP + height + 1.05, -0.2 }, always = true, seconds = BEAT,
            track = { scale = motion.to_and_fro(BEAT, { 1, 1, 1 }, { 1.25, 1.25, 1.25 }) },
        },
    }
end

return {
    id = 1050,
    name = "心电图仪",
    description = "暗恋对象一路过，曲线就藏不住了。",
    cost = 140,
    earns = 3.6,
    gives = { health = 2 },
    improves = { "treatments" },
    footprint = { 2.6, 1.8 },
    finish = "jade",
    model = model,
}
