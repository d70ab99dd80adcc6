local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")

local function clay_oven()
    local mouth = { { -0.55, 0 }, { 0.55, 0 }, { 0.5, 0.5 }, { 0, 0.8 }, { -0.5, 0.5 } }
    return {
        s.dome({ 1.35, 1.6, 0.8 }, { 0, 0, -0.3 }, c.terracotta, { rings = 3 }),
        s.box({ 0.5, 1.1, 0.5 }, { 0, 1.3, -0.5 }, c.brick),
        s.cutout(mouth, 0.5, { 0, 0, 0.25 }, c.sand, { scale = { 1.3, 1.3, 1 } }),
        s.cutout(mouth, 0, { 0, 0, 0.52 }, c.flame, { glow = true }),
    }
end

local function deck(level)
    return {
        s.panel({ 2.3, 0.85 }, { 0.25, 0, 0 }, c.charcoal),
        s.glow(s.panel({ 2.05, 0.55 }, { 0.25, 0.08, 0.02 }, c.flame)),
        s.detail({
            s.row(3, { 0.62, 0, 0 }, f.dial(0.22, { 0.25, 0.3, 0.04 }, c.butter, 6)),
            s.box({ 1.7, 0.09, 0.14 }, { 0.25, 0.7, 0.07 }, f.style(level).metal),
            f.dial(0.17, { -1.2, 0.45, 0 }, c.red, 6),
        }),
    }
end

local function deck_oven(level)
    local decks = ({ 0, 1, 2, 2, 3 })[level]
    local height = decks + 0.35
    return {
        s.box({ 3.1, height, 1.25 }, { 0, 0, -0.45 }, f.style(level).shell),
        s.row(decks, { 0, 1, 0 }, s.move({ 0, height / 2 - 0.4, 0.2 }, deck(level))),
        s.move({ 0.7, height, -0.45 }, level >= 4 and food.cake(c.pink) or food.loaf(), 0, 1.2),
        level >= 3 and s.move({ -0.7, height, -0.45 }, food.loaf(), 20, 1.2),
    }
end

local function model(level)
    return {
        food.range(level, 3.4, 2.2),
        s.move({ 0, f.TOP, 0 }, {
            level == 1 and clay_oven() or deck_oven(level),
            s.detail(s.dome({ 0.45, 0.15, 0.28 }, { 0, 0, 0.8 }, c.cream, { sides = 6 })),
            s.move({ -1.15, 0, 0.75 }, food.loaf()),
        }),
    }, { particles = { food.steam({ 0, 4.4, -0.4 }) } }
end

return {
    id = 1026,
    name = "烤箱",
    description = "叮的一声，半个学校都饿了。有厨师才开工。",
    cost = 90,
    earns = 1.2,
    gives = { satiety = 1 },
    improves = { "serving_counter", "food_rack" },
    footprint = { 3.4, 2.2 },
    points = {
        { role = "cook", act = { 0, 0, 1.9 }, facing = 180, action = "knead" },
    },
    finish = "lacquer",
    model = model,
}
