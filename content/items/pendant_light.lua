local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local fixtures = require("lib.fixtures")

local function model(level)
    local style = f.style(level)
    local bulb = s.sphere(0.42, { 0, 4.95, 0 }, c.lamp, { glow = true, sides = 6, rings = 3 })
    local globe = s.sphere(0.62, { 0, 5.4, 0 }, c.lamp, { glow = true })
    local candle = {
        s.detail(s.rod(0.05, { 0, 5.2, 0 }, { 0.75, 5.3, 0 }, style.metal)),
        s.cylinder({ 0.14, 0.5 }, { 0.75, 5.3, 0 }, c.lamp, { top = 0.25, sides = 5, glow = true }),
    }
    local lamps = {
        { bulb, s.cone({ 0.25, 0.4 }, { 0, 5.25, 0 }, c.charcoal, { sides = 5 }) },
        { bulb, s.cone({ 0.7, 0.6 }, { 0, 5.3, 0 }, style.accent) },
        { bulb, s.dome({ 0.72, 0.75, 0.72 }, { 0, 5.3, 0 }, style.accent) },
        { globe, s.cone({ 0.6, 0.4 }, { 0, 5.8, 0 }, style.accent) },
        { s.around(5, candle),
            s.sphere(0.22, { 0, 5.15, 0 }, style.metal, { sides = 4, rings = 2 }) },
    }
    return {
        fixtures.bracket(level, -1.2, 0.2),
        s.move({ 0, 0, 0.2 }, { s.rod(0.05, { 0, 5.3, 0 }, { 0, 6.8, 0 }, style.metal),
            lamps[level] }),
    }
end

return {
    id = 1059,
    name = "吊灯",
    description = "灯一亮，瞌睡就没处躲了。",
    cost = 35,
    gives = { study = { 0.5, 1 } },
    improves = { "desks" },
    footprint = { 2, 2.4 },
    hung = { 4.8, 7 },
    model = model,
}
