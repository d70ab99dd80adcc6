local c = require("lib.palette")
local benches = require("lib.cookery.benches")
local carving = require("lib.cookery.carving")
local produce = require("lib.cookery.produce")

local SHOWPIECES = {
    carving.lantern(), carving.swan(c.white), carving.pagoda(3), carving.pagoda(4),
    carving.phoenix(),
}

local function model(level)
    return {
        carving.bench(level),
        benches.banner(level, "carving"),
        benches.on_top(-1.55, 0.1, carving.turntable(level, SHOWPIECES[level])),
        benches.on_top(0, -0.5, produce.root(c.rose)),
        benches.on_top(0, 0.45, carving.lotus(c.rose)),
        level >= 2 and benches.on_top(1.6, 0.1,
            level >= 4 and carving.swan(c.white) or produce.melon(), 0, 1.1),
    }
end

return {
    id = 2007,
    name = "雕刻讲台",
    description = "一根萝卜在这里变成了凤凰。",
    cost = 135,
    gives = { study = { 5, 8 } },
    footprint = { 5, 2.2 },
    points = benches.teacher("carve"),
    finish = "jade",
    model = model,
}
