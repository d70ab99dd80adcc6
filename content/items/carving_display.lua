local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local carving = require("lib.cookery.carving")
local produce = require("lib.cookery.produce")

local EXHIBITS = {
    { produce.melon(), carving.lantern(), carving.lotus(c.rose) },
    { carving.lantern(), carving.swan(c.white), carving.lotus(c.rose) },
    { carving.lantern(), carving.pagoda(4), carving.swan(c.white) },
    { carving.pagoda(3), carving.phoenix(), carving.swan(c.white) },
    { carving.lantern(), carving.dragon(), carving.swan(c.white) },
}

local function model(level)
    local style = f.style(level)
    return {
        s.row(3, { 1.68, 0, 0 }, function(index)
            local height = (index == 2 and 2 or 1.1) + level * 0.15
            return {
                s.box({ 1.45, height, 1.45 }, { 0, 0, 0 }, level <= 2 and style.frame
                    or style.accent),
                s.box({ 1.65, 0.16, 1.65 }, { 0, height, 0 }, level == 5 and c.gold or style.top),
                s.detail(s.panel({ 0.7, 0.35 }, { 0, height - 0.6, 0.75 }, c.white)),
                s.move({ 0, height + 0.16, 0 }, EXHIBITS[level][index], 0, 1.2),
            }
        end),
        level >= 4 and s.move({ 0, 3.8, -0.85 }, {
            f.dial(2.4, { 0, 0, 0 }, style.metal, 14), f.dial(2.2, { 0, 0, 0.02 }, style.soft, 14),
        }),
    }
end

return {
    id = 2025,
    name = "雕花展台",
    description = "只许看，不许蘸酱。",
    cost = 100,
    gives = { study = { 1, 2 } },
    improves = { "carving_desk" },
    footprint = { 5, 1.8 },
    finish = "jade",
    model = model,
}
