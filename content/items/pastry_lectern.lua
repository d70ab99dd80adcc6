local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local benches = require("lib.cookery.benches")
local food = require("lib.food")
local pastry = require("lib.cookery.pastry")

local function wedding_cake(tiers, icing)
    local parts = { food.lump(0.17, { 0, tiers * 0.45, 0 }, c.red) }
    for tier = 1, tiers do
        parts[tier + 1] = s.cylinder({ 0.92 - tier * 0.17, 0.45 }, { 0, (tier - 1) * 0.45, 0 },
            tier % 2 == 1 and icing or c.white)
    end
    return parts
end

local function model(level)
    local style = f.style(level)
    return {
        pastry.bench(level),
        benches.banner(level, "pastry"),
        benches.on_top(0, -0.42, pastry.board(level)),
        benches.on_top(0, 0.65, pastry.buns(3, level >= 3 and food.CRUST or c.white, c.dark_wood)),
        benches.on_top(-1.75, 0.2, food.steamer(math.min(level, 4)), 0, 1.15),
        level == 2 and benches.on_top(1.7, 0.3, food.loaf(), 30, 1.4),
        level == 3 and benches.on_top(1.7, 0.2, pastry.mixer(style.accent), 0, 1.3),
        level >= 4 and benches.on_top(1.7, 0.2, wedding_cake(level - 1, style.accent)),
    }, { particles = { food.steam({ -1.75, f.TOP + 1.4, 0.2 }) } }
end

return {
    id = 2001,
    name = "面点讲台",
    description = "揉面要三光：手光、盆光、吃光。",
    cost = 75,
    gives = { study = { 5, 8 } },
    footprint = { 5, 2.2 },
    points = benches.teacher("knead"),
    finish = "blossom",
    model = model,
}
