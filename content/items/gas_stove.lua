local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")

local function burner(radius)
    return {
        s.cylinder({ radius, 0.1 }, { 0, 0, 0 }, c.charcoal),
        s.detail(s.ring({ radius * 0.65, radius * 0.4 }, { 0, 0.12, 0 }, c.blue, {
            sides = 6, glow = true,
        })),
    }
end

local function utensils(level)
    local metal = level == 5 and c.gold or c.charcoal
    return s.detail(s.row(level, { 0.55, 0, 0 }, function(index)
        return {
            s.panel({ 0.08, 0.7 }, { 0, 0.2, 0 }, c.dark_wood),
            index % 2 == 1 and f.dial(0.22, { 0, 0.1, 0.02 }, metal, 6)
                or s.panel({ 0.3, 0.38 }, { 0, -0.1, 0.02 }, metal),
        }
    end))
end

local function model(level)
    local style = f.style(level)
    local hearth = { { -0.5, 0 }, { 0.5, 0 }, { 0.5, 0.6 }, { 0, 0.9 }, { -0.5, 0.6 } }
    local pot = food.pot(0.46, level <= 2 and c.iron or style.accent, c.orange)
    return {
        food.range(level, 3.4, 2.2),
        food.hood(level, 3.4, 2.2),
        level == 1 and {
            s.cutout(hearth, 0, { 0, 0.3, 1.04 }, c.black),
            s.cutout(hearth, 0, { 0, 0.3, 1.06 }, c.flame, { scale = 0.6, glow = true }),
        },
        level >= 3 and s.move({ 0, 3.2, -0.95 }, utensils(level)),
        s.move({ 0, f.TOP, 0 }, {
            s.move({ 0, 0, 0.4 }, burner(0.6)),
            s.move({ -1.05, 0, -0.35 }, { burner(0.55), s.move({ 0, 0.12, 0 }, pot) }),
            s.move({ 1.08, 0, -0.35 }, level >= 4 and food.steamer(level - 2) or food.sauces()),
        }),
    }, {
        particles = {
            { template = "Prefabs/FX/Flame", position = { 0, 2.2, 0.4 } },
            food.steam({ -1.05, 2.9, -0.35 }),
        },
    }
end

return {
    id = 1027,
    name = "燃气灶",
    description = "月饼炒辣椒的诞生地。有厨师才开工。",
    cost = 70,
    earns = 1,
    gives = { satiety = 1.5 },
    improves = { "serving_counter", "food_rack" },
    footprint = { 3.4, 2.2 },
    points = {
        { role = "cook", act = { 0, 0, 1.9 }, facing = 180, action = "stir_fry" },
    },
    finish = "lacquer",
    model = model,
}
