local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local bar = require("lib.cookery.bar")
local benches = require("lib.cookery.benches")
local produce = require("lib.cookery.produce")

local function model(level)
    return {
        bar.bench(level),
        benches.before_each(0.3, function(index)
            return level == 1 and bar.long_drink(index)
                or s.move({ 0, 0, 0 }, bar.cocktail(index + level), 0, 1.2)
        end),
        benches.on_top(0, -0.4, s.row(math.min(level, 3), { 0.5, 0, 0 }, function(index)
            return bar.bottle(f.cheerful(index * 3 + 2))
        end)),
        level >= 3 and benches.on_top(0, 0.6, produce.slices(3, c.yellow, c.butter)),
        level >= 4 and benches.on_top(2.05, 0.5, bar.long_drink(level)),
        level == 5 and benches.on_top(-2, -0.3, produce.bowl(c.gold, c.red)),
    }
end

return {
    id = 2012,
    name = "调酒台",
    description = "课上摇的是果汁，摇出的是气质。",
    group = "desks",
    cost = 120,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, satiety = 1 },
    footprint = { 5, 2.2 },
    points = benches.pupils("shake"),
    finish = "neon",
    model = model,
}
