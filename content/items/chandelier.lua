local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local fixtures = require("lib.fixtures")
local produce = require("lib.cookery.produce")

local REACH = 0.15

local function candle(level)
    local style = f.style(level)
    return {
        s.rod(0.06, { 0, 5.1, 0 }, { 0, 5.35, 1 }, style.metal, { sides = 3 }),
        s.lathe({ { 0.3, 0 }, { 0.17, 0.5 }, { 0, 0.5 } }, { 0, 5.35, 1 }, c.lamp, {
            sides = 5, glow = true,
        }),
        level >= 4 and s.detail(s.cone({ 0.13, 0.5 }, { 0, 5.3, 1 },
            level == 5 and c.window or style.accent, { sides = 3, rotation = { 180, 0, 0 } })),
    }
end

local function model(level)
    local style = f.style(level)
    local hoop = level == 5 and style.metal or style.frame
    return {
        fixtures.bracket(level, -1.4, REACH),
        s.move({ 0, 0, REACH }, {
            s.rod(0.06, { 0, 5.1, 0 }, { 0, 6.8, 0 }, style.metal),
            s.around(level + 2, candle(level)),
            level >= 2 and s.ring({ 1.1, 0.88 }, { 0, 5.33, 0 }, hoop),
            level >= 3 and produce.ball({ 0.3, 0.4, 0.3 }, { 0, 5, 0 }, style.accent),
            level == 5 and s.move({ 0, 2.75, 0 }, s.around(3, candle(3)), 0, 0.62),
        }),
    }
end

return {
    id = 2031,
    name = "花式吊灯",
    description = "灯光打得好，菜就成功了一半。",
    cost = 50,
    gives = { mood = { 0.3, 0.7 } },
    improves = { "desks", "reading_table", "exercises" },
    footprint = { 2.6, 2.8 },
    hung = { 4.6, 7 },
    finish = "blossom",
    model = model,
}
