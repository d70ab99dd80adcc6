local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")

local PITCH = { 2, 0, 0 }

local function model(level)
    local style = f.style(level)
    local stool = {
        s.cylinder({ 0.66, 0.25 }, { 0, 0.85, 0 }, level == 1 and style.top or style.accent, {
            sides = 6,
        }),
        s.detail(s.lathe({ { 0.5, 0 }, { level <= 2 and 0.4 or 0.1, 0.85 } }, { 0, 0, 0 },
            level <= 2 and style.frame or style.metal, { sides = 5 })),
    }
    local juice = {
        s.cylinder({ 0.4, 0.9 }, { 0, 0.25, 0 }, c.orange, { sides = 6 }),
        s.box({ 0.8, 0.25, 0.8 }, { 0, 0, 0 }, style.metal),
        s.cone({ 0.45, 0.3 }, { 0, 1.15, 0 }, style.metal, { sides = 6 }),
    }
    return {
        s.move({ 0, 0, -0.8 }, f.table(level, 8, 1.6)),
        s.move({ 0, 0, 0.8 }, s.row(4, PITCH, stool)),
        s.move({ 0, f.TOP, -1.1 }, {
            food.sauces(),
            level >= 2 and s.box({ 7.9, level * 0.25, 0.12 }, { 0, 0, -0.42 }, style.accent),
            level >= 2 and s.detail(s.row(4, PITCH,
                s.quad({ 1.3, 0.7 }, { 0, 0.02, 0.6 }, style.soft))),
            level >= 3 and s.move({ 2, 0, 0 }, f.pot_plant(c.terracotta)),
            level >= 4 and s.detail(s.move({ -2, 0, 0.05 }, juice)),
            level == 5 and s.mirror(s.move({ 3.5, 0, 0 }, f.desk_lamp(level), 0, 1.2)),
        }),
    }
end

return {
    id = 1032,
    name = "吧台凳",
    description = "一个人吃饭，也要吃出排面。",
    cost = 40,
    earns = 0.5,
    seconds = { 5, 4 },
    gives = { satiety = 3 },
    footprint = { 8, 3.2 },
    points = {
        { act = { -3, 0, 0.8 }, facing = 180, walk = { -3, 2.5 }, action = "eat" },
        { act = { -1, 0, 0.8 }, facing = 180, walk = { -1, 2.5 }, action = "eat" },
        { act = { 1, 0, 0.8 }, facing = 180, walk = { 1, 2.5 }, action = "eat" },
        { act = { 3, 0, 0.8 }, facing = 180, walk = { 3, 2.5 }, action = "eat" },
    },
    finish = "lacquer",
    model = model,
}
