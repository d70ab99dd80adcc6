local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local motion = require("lib.motion")

local DECK = 0.4
local SLAT_PITCH, SECONDS_A_SLAT = 0.8, 0.25

local function model(level)
    local style = f.style(level)
    local body = level <= 2 and style.frame or style.accent
    local console = s.move({ 0, 2.5, -1.6 }, {
        s.box({ 2.3, 0.35 + level * 0.2, 0.25 }, { 0, 0, 0 }, level == 1 and body or style.shell),
        level <= 2 and s.detail(s.row(level, { 0.7, 0, 0 }, f.dial(0.22, { 0, 0.3, 0.15 }, c.lime)))
            or s.move({ 0, 0.15, 0.15 }, f.picture(0.9 + level * 0.22, 0.05 + level * 0.2)),
    }, { -25, 0, 0 })
    local slats = s.row(4, { 0, 0, SLAT_PITCH }, s.quad({ 1.7, 0.1 }, { 0, 0, 0 }, c.grey))
    return {
        s.box({ 2.4, DECK - 0.04, 4.3 }, { 0, 0, 0 }, body),
        s.quad({ 1.8, 3.6 }, { 0, DECK - 0.02, 0.3 }, c.charcoal),
        level >= 2 and s.box({ 2.4, 0.45, 0.75 }, { 0, DECK - 0.04, -1.78 }, style.accent, {
            taper = { 0.9, 0.6 },
        }),
        s.mirror({
            s.rod(0.13, { 1.1, 0.3, -1.8 }, { 1.1, 2.6, -1.6 }, style.metal),
            level >= 2 and s.rod(0.1, { 1.1, 2.3, -1.6 }, { 1.1, 2.1, 0.2 }, c.black),
            level >= 4 and s.rod(0.08, { 1.1, 2.1, 0.2 }, { 1.1, 0.3, 0.6 }, style.metal),
            level == 5 and s.glow(s.quad({ 0.14, 3.4 }, { 1.05, DECK, 0.3 }, c.lamp)),
        }),
        console,
        level >= 4 and s.move({ 1.1, 2.3, -1.1 }, f.bottle(c.lime)),
    }, {
        moving = {
            part = slats, at = { 0, DECK, -0.1 }, seconds = SECONDS_A_SLAT,
            track = {
                easing = "Linear",
                position = motion.through(SECONDS_A_SLAT,
                    { { 0, DECK, -0.1 }, { 0, DECK, SLAT_PITCH - 0.1 } }),
            },
        },
    }
end

return {
    id = 2014,
    name = "跑步机",
    description = "跑了五公里，还在原地。",
    group = "exercises",
    cost = 90,
    earns = 3.5,
    seconds = { 7, 5 },
    gives = { mood = 4, health = 14 },
    footprint = { 2.6, 4.4 },
    points = {
        { act = { 0, 0.4, 0.6 }, facing = 180, walk = { 0, 3.1 }, action = "run" },
    },
    finish = "neon",
    model = model,
}
