local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local benches = require("lib.cookery.benches")
local food = require("lib.food")
local produce = require("lib.cookery.produce")
local stir_fry = require("lib.cookery.stir_fry")

local BURNER_Z = -0.12

local function model(level)
    local style = f.style(level)
    return {
        food.range(level, benches.WIDTH, benches.DEPTH),
        benches.banner(level, "stir_fry"),
        benches.on_top(0, BURNER_Z, stir_fry.burner(level)),
        benches.on_top(1.8, 0.5, food.dish(level), 0, 1.1),
        level >= 2 and benches.on_top(1.9, -0.6, food.sauces(), 0, 1.4),
        level >= 3 and benches.on_top(-1.75, -0.4, food.pot(0.55, style.metal, c.orange)),
        level >= 4 and benches.on_top(-1.6, 0.7, s.row(level - 2, { 0.6, 0, 0 }, function(index)
            return s.move({ 0, 0, 0 }, produce.bowl(c.white, f.cheerful(index * 5)), 0, 0.75)
        end)),
    }, stir_fry.alight({ 0 }, BURNER_Z)
end

return {
    id = 2005,
    name = "炒菜讲台",
    description = "所谓“适量”，全在老师的手腕里。",
    cost = 112,
    gives = { study = { 5, 8 } },
    footprint = { 5, 2.2 },
    points = benches.teacher("stir_fry", stir_fry.STANCE),
    finish = "lacquer",
    model = model,
}
