local s, f = require("lib.shapes"), require("lib.furniture")
local bar = require("lib.cookery.bar")
local benches = require("lib.cookery.benches")
local produce = require("lib.cookery.produce")

local function model(level)
    return {
        bar.bench(level),
        benches.banner(level, "bar"),
        benches.on_top(0, 0.45, s.row(math.min(level, 3), { 0.75, 0, 0 }, bar.cocktail)),
        benches.on_top(1.7, -0.2, s.row(math.min(level + 1, 3), { 0.5, 0, 0 }, function(index)
            return bar.bottle(f.cheerful(index + 3))
        end)),
        level == 2 and benches.on_top(-1.7, 0, produce.melon()),
        level >= 3 and benches.on_top(-1.55, -0.2, bar.tower(level - 1)),
    }
end

return {
    id = 2011,
    name = "调酒讲台",
    description = "杯子飞上天，全班捏把汗。",
    cost = 180,
    gives = { study = { 5, 8 } },
    footprint = { 5, 2.2 },
    points = benches.teacher("shake"),
    finish = "neon",
    model = model,
}
