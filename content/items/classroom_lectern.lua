local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")
local schoolroom = require("lib.schoolroom")

local function model(level)
    local style = f.style(level)
    local width = level == 1 and 2.6 or 3.4
    local microphone = {
        s.rod(0.04, { 0, 0, 0 }, { 0, 0.6, -0.3 }, c.charcoal),
        s.sphere(0.14, { 0, 0.66, -0.33 }, c.charcoal, { sides = 5, rings = 3 }),
    }
    local chalk = {
        s.box({ 0.5, 0.22, 0.36 }, { 0, 0, 0 }, c.green),
        s.row(3, { 0.14, 0, 0 }, s.rod(0.05, { 0, 0.2, 0 }, { 0, 0.42, 0 }, c.white)),
    }
    return {
        f.counter(level, width, 1.6, 1),
        s.box({ width, 0.2, 1.6 }, { 0, 0, 0 }, level == 5 and style.metal or style.frame),
        level >= 2 and s.move({ 0, 0.9, 0.76 }, {
            f.dial(0.46, { 0, 0, 0 }, c.white, 10),
            s.move({ 0, 0, 0.02 }, f.star(0.38, level >= 4 and c.gold or c.orange)),
        }),
        s.move({ 0, f.TOP, 0 }, {
            s.move({ 0, 0, -0.25 }, schoolroom.open_book(c.wine)),
            s.detail(s.move({ -0.9, 0, 0.45 }, chalk)),
            s.move({ width / 2 - 0.5, 0, 0.1 },
                level >= 3 and schoolroom.globe(style.metal) or f.book_pile(level + 1)),
            level >= 2 and s.detail(s.move({ -1.3, 0, -0.25 }, food.fruit(0.26, c.red))),
            level >= 4 and s.detail(s.move({ 0, 0, 0.5 }, microphone)),
        }),
    }
end

return {
    id = 1009,
    name = "讲台",
    description = "站在这里，最后一排的小动作一览无余。",
    cost = 60,
    gives = { study = { 5, 8 } },
    footprint = { 3.4, 1.6 },
    points = {
        { role = "teacher", act = { 0, 0, -1.6 }, facing = 0, action = "lecture" },
    },
    finish = "scholar",
    model = model,
}
