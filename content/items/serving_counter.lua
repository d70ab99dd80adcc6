local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")

local function lantern(level)
    local metal = f.style(level).metal
    return s.detail({
        s.rod(0.07, { 0, 0, 0 }, { 0, 3.2, 0 }, metal),
        s.rod(0.06, { 0, 3.15, 0 }, { 0, 3.15, 1 }, metal),
        s.sphere({ 0.55, 0.46, 0.55 }, { 0, 2.5, 0.85 }, c.red),
        s.rod(0.2, { 0, 1.9, 0.85 }, { 0, 3.1, 0.85 }, c.gold),
    })
end

local function model(level)
    local style = f.style(level)
    local count = level <= 2 and 2 or 3
    local pans = s.row(count, { 3.3 / count, 0, 0 }, function(index)
        return food.pan(3.3 / count - 0.1, 1.3, index, level == 1 and c.wood or style.metal)
    end)
    local guard = {
        s.box({ 3.4, 0.7, 0.05 }, { -0.7, 0, 0.72 }, c.glass),
        s.box({ 3.5, 0.08, 0.1 }, { -0.7, 0.7, 0.72 }, style.metal),
    }
    return {
        f.counter(level, 5, 2, 3),
        level >= 2 and s.move({ 0, 0.4, 0.97 }, food.emblem(level == 4 and c.teal or c.red)),
        level == 5 and s.mirror(s.move({ 1.53, 0.85, 0.96 }, f.star(0.36))),
        s.move({ 0, f.TOP, 0 }, {
            s.move({ -0.7, 0, -0.05 }, pans),
            s.move({ 1.68, 0, 0.1 },
                level <= 2 and food.pot(0.55, style.metal, c.white) or food.steamer(level - 1)),
            level >= 3 and s.detail(guard),
            level >= 4 and s.move({ 2.35, 0, -0.8 }, lantern(level)),
        }),
    }, { particles = { food.steam({ 1.7, 3.1, 0.1 }) } }
end

return {
    id = 1033,
    name = "打餐台",
    description = "级别越高，阿姨的手越不抖。",
    cost = 80,
    earns = 1,
    seconds = { 1.6, 1 },
    gives = { satiety = 12 },
    footprint = { 5, 2 },
    points = {
        { act = { 0, 0, 1.8 }, facing = 180, action = "talk", keeps = "tray" },
        { role = "server", act = { 0, 0, -1.8 }, facing = 0, action = "serve_food" },
    },
    finish = "lacquer",
    model = model,
}
