local s, c = require("lib.shapes"), require("lib.palette")
local benches = require("lib.cookery.benches")
local food = require("lib.food")
local produce = require("lib.cookery.produce")
local stir_fry = require("lib.cookery.stir_fry")

local BURNER_Z = -0.12

local function model(level)
    return {
        food.range(level, benches.WIDTH, benches.DEPTH),
        level == 1 and s.row(2, { 2.5, 0, 0 }, stir_fry.fire_hole()),
        benches.before_each(BURNER_Z, stir_fry.burner(level)),
        level >= 2 and benches.on_top(0, -0.6, food.sauces(), 90, 1.2),
        level >= 3 and benches.on_top(0, 0.65, food.dish(level), 0, 0.85),
        level >= 4 and benches.on_top(2.2, 0.8, produce.bowl(c.white, c.red), 0, 0.8),
        level == 5 and benches.on_top(-2.2, 0.8, produce.bowl(c.white, c.leaf), 0, 0.8),
    }, stir_fry.alight({ -1.25, 1.25 }, BURNER_Z)
end

return {
    id = 2006,
    name = "炒菜台",
    description = "颠勺三千次，总有一次落回锅里。",
    group = "desks",
    cost = 75,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, satiety = 1 },
    footprint = { 5, 2.2 },
    points = benches.pupils("stir_fry", stir_fry.STANCE),
    finish = "lacquer",
    model = model,
}
