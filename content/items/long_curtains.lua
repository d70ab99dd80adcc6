local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local fixtures = require("lib.fixtures")

local function drape(level)
    local style = f.style(level)
    local straight = { { 1.4, 0.4 }, { 2.45, 0.4 }, { 2.45, 6.4 }, { 1.4, 6.4 } }
    local swept = { { 1.4, 0.3 }, { 2.45, 0.3 }, { 2.45, 6.4 }, { 0.3, 6.4 }, { 0.9, 4.2 },
        { 1.9, 2.7 } }
    return {
        level >= 4 and s.panel({ 1.2, 5.9 }, { 1.4, 0.4, -0.05 }, c.white),
        s.cutout(level <= 2 and straight or swept, 0.2, { 0, 0, 0.1 }, style.accent),
        s.detail({
            s.panel({ 0.12, 5.9 }, { 2.15, 0.45, 0.22 }, style.soft),
            s.panel({ 0.12, level <= 2 and 5.9 or 2.4 },
                { 1.65, level <= 2 and 0.45 or 3.95, 0.22 },
                style.soft),
            level >= 3 and s.panel({ 0.65, 0.25 }, { 2.15, 2.6, 0.24 }, c.gold),
        }),
    }
end

local function model(level)
    local style = f.style(level)
    local swag = { { -0.85, 0 }, { -0.7, -0.6 }, { 0, -0.9 }, { 0.7, -0.6 }, { 0.85, 0 } }
    return {
        s.move({ 0, 0, -0.35 }, fixtures.window(1.6, 6.2)),
        s.mirror(drape(level)),
        s.rod(0.1, { -2.5, 6.45, 0.1 }, { 2.5, 6.45, 0.1 }, style.metal),
        level == 2 and s.panel({ 5, 0.5 }, { 0, 6.1, 0.26 }, style.soft),
        level >= 4 and s.row(3, { 1.65, 0, 0 }, {
            s.cutout(swag, 0, { 0, 6.6, 0.26 }, level == 5 and c.gold or style.soft),
            s.cutout(swag, 0, { 0, 6.6, 0.28 }, style.accent, { scale = 0.82 }),
        }),
        level == 5 and s.move({ 0, 6.3, 0.32 }, f.star(0.34)),
    }
end

return {
    id = 2029,
    name = "落地窗帘",
    description = "一拉开，就有大饭店的派头。",
    cost = 45,
    gives = { mood = 0.5 },
    improves = { "desks", "reading_table" },
    footprint = { 5, 0.7 },
    hung = { 0.3, 6.7 },
    finish = "lacquer",
    model = model,
}
