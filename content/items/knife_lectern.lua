local s, c = require("lib.shapes"), require("lib.palette")
local benches = require("lib.cookery.benches")
local knife = require("lib.cookery.knife")
local produce = require("lib.cookery.produce")

-- Slices of salmon on a boat.
local function sashimi()
    return {
        s.box({ 1.1, 0.3, 0.7 }, { 0, 0, 0 }, c.wine, { taper = { 1.4, 1.2 } }),
        s.move({ 0, 0.32, 0 }, produce.slices(4, c.coral, c.peach), 0, 1.15),
    }
end

local function model(level)
    return {
        knife.bench(level),
        benches.banner(level, "knife"),
        benches.on_top(0, -0.35, knife.cutting(level, level), 0, 1.15),
        benches.on_top(1.8, -0.4, produce.cabbage(), 0, 1.2),
        benches.on_top(-0.2, 0.75, produce.root(c.orange)),
        level >= 2 and benches.on_top(-1.9, -0.5, knife.holder(c.dark_wood), 0, 1.2),
        level >= 3 and benches.on_top(1.6, 0.65, produce.fish(c.blue), 0, 1.15),
        level == 4 and benches.on_top(-1.75, 0.5, produce.melon()),
        level == 5 and benches.on_top(-1.65, 0.55, sashimi()),
    }
end

return {
    id = 2003,
    name = "切菜讲台",
    description = "老师切的土豆丝能穿针。",
    cost = 90,
    gives = { study = { 5, 8 } },
    footprint = { 5, 2.2 },
    points = benches.teacher("chop"),
    finish = "scholar",
    model = model,
}
