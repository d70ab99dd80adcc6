local c = require("lib.palette")
local benches = require("lib.cookery.benches")
local knife = require("lib.cookery.knife")
local produce = require("lib.cookery.produce")

local function model(level)
    return {
        knife.bench(level),
        benches.before_each(-0.35, function(index) return knife.cutting(level, index) end),
        benches.on_top(-1.6, 0.72, produce.root(c.orange)),
        level >= 2 and benches.on_top(1.9, 0.6, produce.cabbage()),
        level >= 3 and benches.on_top(0, -0.1, knife.holder(c.dark_wood), 90),
        level >= 4 and benches.on_top(0.55, 0.7, produce.fish(level == 5 and c.coral or c.blue)),
    }
end

return {
    id = 2004,
    name = "切菜台",
    description = "先学切丝，再学贴创可贴。",
    group = "desks",
    cost = 60,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, satiety = 1 },
    footprint = { 5, 2.2 },
    points = benches.pupils("chop"),
    finish = "scholar",
    model = model,
}
