local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local schoolroom = require("lib.schoolroom")

local function electric_piano(level)
    local style = f.style(level)
    return {
        f.legs(2.3, 1.2, 1.8, style.frame),
        s.box({ 2.5, 0.28, 1.3 }, { 0, 1.78, 0 }, level == 1 and style.frame or style.accent),
        s.move({ 0, 2.06, 0.33 }, schoolroom.keys(2.2)),
        s.box({ 2.5, 0.1 + level * 0.1, 0.55 }, { 0, 2.06, -0.37 },
            level == 5 and style.metal or style.frame),
        level >= 2 and s.move({ 0, 2.16 + level * 0.1, -0.3 }, schoolroom.score()),
    }
end

local function music_stand(level)
    local style = f.style(level)
    return {
        s.detail({
            s.cone({ 0.42, 0.25 }, { 0, 0, -0.1 }, style.metal, { sides = 4 }),
            s.rod(0.06, { 0, 0, -0.1 }, { 0, 2.1, -0.1 }, style.metal),
        }),
        s.box({ 1.25, 0.95, 0.08 }, { 0, 1.95, 0 }, style.frame, { rotation = { -18, 0, 0 } }),
        s.move({ 0, 2.07, 0.04 }, schoolroom.score()),
    }
end

local function model(level)
    local style = f.style(level)
    local drum = {
        s.cylinder({ 0.3, 1.2 }, { 0, 0, 0 }, c.red, { top = 0.45, sides = 6 }),
        s.disc(0.38, { 0, 1.22, 0 }, c.cream, { sides = 6 }),
    }
    return {
        s.move({ -1.1, 0, -0.65 }, electric_piano(level)),
        s.move({ 1.05, 0, -0.75 }, music_stand(level)),
        s.move({ 0, 0, 0.8 }, s.row(2, { 2.3, 0, 0 }, s.move({ 0, 0, 0 }, f.chair(level), 180))),
        level >= 3 and s.detail(s.move({ 1.9, 0, -1.1 },
            level == 3 and drum or schoolroom.speaker(level * 0.3, style.shell))),
    }, { particles = { { template = "Prefabs/FX/Notes", position = { 0, 3.2, -0.8 } } } }
end

return {
    id = 1016,
    name = "练习琴",
    description = "一个人弹是音乐，一个班弹是装修。",
    group = "desks",
    cost = 70,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, mood = 1 },
    footprint = { 4.6, 3.2 },
    points = {
        { act = { -1.15, 0, 0.8 }, facing = 180, walk = { -1.15, 2.5 }, action = "piano" },
        { act = { 1.15, 0, 0.8 }, facing = 180, walk = { 1.15, 2.5 }, action = "sing" },
    },
    model = model,
}
