local c, f = require("lib.palette"), require("lib.furniture")
local benches = require("lib.cookery.benches")
local food = require("lib.food")
local pastry = require("lib.cookery.pastry")
local produce = require("lib.cookery.produce")

local function model(level)
    local style = f.style(level)
    return {
        pastry.bench(level),
        benches.before_each(-0.42, pastry.board(level)),
        benches.on_top(-1.5, 0.65, pastry.buns(math.min(level + 1, 3),
            level == 5 and c.pink or c.white, c.dark_wood)),
        level <= 3 and benches.on_top(0.2, 0.6, produce.bowl(c.blue, c.white)),
        level >= 2 and benches.on_top(1.8, 0.55, food.steamer(level <= 3 and 1 or 2), 0, 0.95),
        level == 4 and benches.on_top(0.2, 0.6, pastry.mixer(style.frame)),
        level == 5 and benches.on_top(0.25, 0.55, food.cake(style.accent), 0, 1.1),
    }, level >= 2 and { particles = { food.steam({ 1.8, f.TOP + 0.8, 0.55 }) } } or nil
end

return {
    id = 2002,
    name = "面点台",
    description = "失败的作品，一律叫作馒头。",
    group = "desks",
    cost = 50,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, satiety = 1 },
    footprint = { 5, 2.2 },
    points = benches.pupils("knead"),
    finish = "blossom",
    model = model,
}
