local c = require("lib.palette")
local benches = require("lib.cookery.benches")
local carving = require("lib.cookery.carving")
local produce = require("lib.cookery.produce")

-- What the two pupils have got as far as, by level.
local WORKS = {
    { produce.pumpkin(), produce.melon() },
    { carving.lantern(), produce.melon() },
    { carving.lantern(), carving.pagoda(2) },
    { carving.swan(c.white), carving.pagoda(2) },
    { carving.swan(c.white), carving.pagoda(3) },
}

local function model(level)
    return {
        carving.bench(level),
        benches.before_each(0.25, function(index)
            return carving.turntable(level, WORKS[level][index])
        end),
        benches.on_top(0, -0.65, produce.root(level <= 2 and c.rose or c.orange)),
        level >= 2 and benches.on_top(0, 0.45, carving.lotus(c.rose), 0, 0.9),
        level == 5 and benches.on_top(-1.9, -0.5, produce.melon(), 0, 0.7),
    }
end

return {
    id = 2008,
    name = "雕刻台",
    description = "想雕条龙，交上去的是蚯蚓。",
    group = "desks",
    cost = 90,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, satiety = 1 },
    footprint = { 5, 2.2 },
    points = benches.pupils("carve"),
    finish = "jade",
    model = model,
}
