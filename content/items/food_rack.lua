local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")

local function model(level)
    local style = f.style(level)
    local metal = level == 1 and c.wood or style.metal
    local count = level <= 2 and level + 1 or 4
    local pans = s.row(count, { 4.6 / count, 0, 0 }, function(index)
        return food.pan(4.6 / count - 0.12, 1.7, index + 1, metal)
    end)
    local treats = { food.cake(c.pink), food.loaf(), food.fruit(0.3, c.red), food.cake(c.walnut) }
    local gantry = {
        s.detail(s.mirror(s.rod(0.08, { 2.7, 0, 0 }, { 2.7, 1.3, 0 }, style.metal))),
        s.box({ 5.7, 0.12, 0.8 }, { 0, 1.3, 0 }, level == 5 and style.metal or style.accent),
        s.row(level - 1, { 1.4, 0, 0 }, function(index)
            return s.detail(s.move({ 0, 1.42, 0 }, treats[index]))
        end),
    }
    return {
        level == 1 and f.table(level, 6, 2.2) or f.counter(level, 6, 2.2, 4),
        s.move({ 0, f.TOP, 0 }, {
            s.move({ 0.55, 0, 0 }, pans),
            s.move({ -2.35, 0, 0.5 }, food.plates(3, c.sky)),
            level >= 3 and gantry,
        }),
    }, { particles = { food.steam({ 0, 2.5, 0.6 }) } }
end

return {
    id = 1052,
    name = "自助食物架",
    description = "盘子有多大，全看你的堆叠技术。",
    cost = 90,
    earns = 1.1,
    seconds = { 2.5, 1.6 },
    gives = { satiety = 11 },
    footprint = { 6, 2.2 },
    points = {
        { act = { -1.5, 0, 1.9 }, facing = 180, action = "browse", keeps = "tray" },
        { act = { 1.5, 0, 1.9 }, facing = 180, action = "browse", keeps = "tray" },
        { act = { -1.5, 0, -1.9 }, facing = 0, action = "browse", keeps = "tray" },
        { act = { 1.5, 0, -1.9 }, facing = 0, action = "browse", keeps = "tray" },
    },
    finish = "lacquer",
    model = model,
}
