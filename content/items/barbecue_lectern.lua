local s, c = require("lib.shapes"), require("lib.palette")
local barbecue = require("lib.cookery.barbecue")
local benches = require("lib.cookery.benches")
local food = require("lib.food")
local produce = require("lib.cookery.produce")

local function roast_chicken()
    return s.detail({
        s.dome({ 0.55, 0.6, 0.65 }, { 0, 0, 0 }, food.CRUST),
        s.mirror({
            produce.ball({ 0.2, 0.22, 0.34 }, { 0.45, 0.3, 0.35 }, barbecue.ROAST),
            s.rod(0.07, { 0.45, 0.35, 0.55 }, { 0.4, 0.7, 0.95 }, c.white),
        }),
    })
end

local function model(level)
    return {
        barbecue.bench(level),
        benches.banner(level, "barbecue"),
        benches.on_top(0, 0, barbecue.skewers(math.min(level + 2, 4), 0.45, level)),
        level >= 2 and benches.on_top(-1.6, 0, s.move({ 0, 0.06, 0 }, produce.fish(c.steel)), 70),
        level >= 3 and benches.on_top(1.65, -0.1, roast_chicken()),
        level >= 4 and barbecue.lamp_post(level),
        level == 5 and s.move({ 4.8, 0, 0 }, barbecue.lamp_post(level)),
    }, barbecue.smoking({ 0 })
end

return {
    id = 2009,
    name = "烧烤讲台",
    description = "没有什么是一顿烧烤教不会的。",
    cost = 158,
    gives = { study = { 5, 8 } },
    footprint = { 5, 2.2 },
    points = benches.teacher("grill"),
    finish = "amber",
    model = model,
}
