local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local motion = require("lib.motion")

-- As long as the pull_down clip.
local SECONDS_A_PULL = 1.6
local STACK = { 0, 0.3, -1.25 }

local function model(level)
    local style = f.style(level)
    local plates = s.row(level + 1, { 0, 0.28, 0 }, function(index)
        local color = level == 1 and c.stone or level == 5 and c.gold
            or index % 2 == 0 and c.dark_grey or c.charcoal
        return s.box({ 1.7, 0.23, 0.7 }, { 0, level * 0.14, 0 }, color)
    end)
    local lifted = { STACK[1], STACK[2] + 1.2, STACK[3] }
    return {
        s.box({ 3.2, 0.16, 3.4 }, { 0, 0, 0 }, level == 1 and c.dark_wood or style.shell),
        s.mirror(s.box({ 0.28, 5.6, 0.35 }, { 1.2, 0, -1.25 }, style.frame)),
        s.box({ 2.8, 0.4, 0.5 }, { 0, 5.5, -1.25 }, style.accent),
        s.box({ 0.3, 0.3, 2.6 }, { 0, 5.55, 0.2 }, style.frame),
        s.rod(0.05, { 0, 0.3, -1.25 }, { 0, 5.5, -1.25 }, c.black),
        -- A strap and a grip for each hand.
        s.rod(0.09, { -1.4, 5.5, 1.2 }, { 1.4, 5.5, 1.2 }, style.metal),
        s.mirror({
            s.rod(0.04, { 1.3, 5.5, 1.2 }, { 1.15, 3.9, 1.08 }, c.black),
            s.detail(s.rod(0.11, { 0.9, 3.85, 1.08 }, { 1.45, 3.85, 1.08 }, c.red)),
        }),
        s.rod(0.2, { 0, 0, 0.6 }, { 0, 0.9, 0.6 }, style.metal),
        s.box({ 1.4, 0.28, 1.3 }, { 0, f.SEAT - 0.28, 0.6 }, style.accent, { bevel = 0.08 }),
        level >= 3 and s.box({ 1.2, 1.5, 0.25 }, { 0, f.SEAT, -0.3 }, style.accent, {
            taper = 0.8,
        }),
        level >= 4 and s.panel({ 2.2, 5.2 }, { 0, 0.2, -1.65 }, style.soft),
        level == 5 and s.mirror(s.move({ 0.8, 5.7, -0.98 }, f.star(0.3))),
    }, {
        moving = {
            part = plates, at = STACK, seconds = SECONDS_A_PULL,
            track = { position = motion.to_and_fro(SECONDS_A_PULL, STACK, lifted) },
        },
    }
end

return {
    id = 2016,
    name = "力量训练器",
    description = "练一分钟，拍照十分钟。",
    group = "exercises",
    cost = 130,
    earns = 5,
    seconds = { 7, 5 },
    gives = { mood = 4, health = 16 },
    footprint = { 3.6, 3.6 },
    points = {
        { act = { 0, 0, 0.6 }, facing = 0, walk = { 0, 2.7 }, action = "pull_down" },
    },
    finish = "scholar",
    model = model,
}
