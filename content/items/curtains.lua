local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local fixtures = require("lib.fixtures")

local function drape(level)
    local style = f.style(level)
    local straight = { { 1.3, 2.3 }, { 2.4, 2.3 }, { 2.4, 6.2 }, { 1.3, 6.2 } }
    local tied = {
        { 1.6, 2.1 }, { 2.4, 2.1 }, { 2.4, 6.2 }, { 0.6, 6.2 }, { 1.1, 4.6 }, { 1.9, 3.6 },
    }
    return {
        s.cutout(level <= 2 and straight or tied, 0.16, { 0, 0, 0.1 }, style.accent),
        s.detail({
            s.panel({ 0.12, 3.8 }, { 2.15, 2.35, 0.2 }, style.soft),
            s.panel({ 0.12, level <= 2 and 3.8 or 1.6 }, { 1.6, level <= 2 and 2.35 or 4.55, 0.2 },
                style.soft),
            level >= 3 and s.panel({ 0.65, 0.22 }, { 2.13, 3.5, 0.22 }, c.gold),
        }),
    }
end

local function model(level)
    local style = f.style(level)
    local scallop = f.dial(0.42, { 0, 6, 0.26 }, level == 5 and style.metal or style.soft)
    return {
        s.move({ 0, 0, -0.3 }, fixtures.window(2.7, 6)),
        s.mirror(drape(level)),
        s.rod(0.09, { -2.5, 6.25, 0.1 }, { 2.5, 6.25, 0.1 }, style.metal),
        level >= 4 and {
            s.box({ 5, 0.5, 0.55 }, { 0, 6, 0.02 }, style.accent),
            s.detail(s.row(6, { 0.82, 0, 0 }, scallop)),
        },
        level >= 2 and s.move({ 0.3, 2.74, -0.05 }, f.pot_plant(c.terracotta), 0, 0.8),
    }
end

return {
    id = 1058,
    name = "窗帘",
    description = "挡得住太阳，挡不住窗外的班主任。",
    cost = 30,
    gives = { mood = { 0.3, 0.7 } },
    improves = { "desks" },
    footprint = { 5, 0.6 },
    hung = { 2, 6.5 },
    model = model,
}
