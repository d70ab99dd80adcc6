local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function model(level)
    local style = f.style(level)
    local lit = { glow = true, sides = 6 }
    local bulb = s.sphere(0.3, { 0, 5.2, 0.1 }, c.lamp, { glow = true, sides = 6, rings = 3 })
    local function shade(color)
        return s.cylinder({ 0.55, 0.75 }, { 0, 5.3, 0.05 }, color, { top = 0.28, glow = true })
    end
    local candle = {
        s.detail(s.rod(0.06, { 0, 4.8, -0.4 }, { 0.45, 5.2, 0.1 }, style.metal)),
        s.cylinder({ 0.16, 0.6 }, { 0.45, 5.2, 0.1 }, c.lamp, {
            glow = true, sides = 6, top = 0.3,
        }),
    }
    local arm = s.rod(0.07, { 0, 4.9, -0.4 }, { 0, 5.35, 0.05 }, style.metal)
    return {
        s.box({ 0.6, 1.1, 0.12 }, { 0, 4.6, -0.44 }, level == 5 and style.metal or style.frame),
        level == 1 and { s.rod(0.07, { 0, 5.6, -0.4 }, { 0, 5.5, 0.15 }, style.metal), bulb },
        level == 2 and { bulb, s.cone({ 0.45, 0.45 }, { 0, 5.5, 0.1 }, style.accent) },
        level == 3 and { arm, shade(c.sky), s.move({ 0, -0.1, 0 }, bulb) },
        level == 4 and {
            s.cylinder({ 0.42, 0.8 }, { 0, 4.9, 0.05 }, c.lamp, lit),
            s.cone({ 0.62, 0.5 }, { 0, 5.7, 0.05 }, style.accent, { sides = 6 }),
            s.cylinder({ 0.2, 0.2 }, { 0, 4.7, 0.05 }, style.accent, { sides = 6, top = 0.48 }),
        },
        level == 5 and { s.mirror(candle), s.glow(s.move({ 0, 6.1, -0.3 }, f.star(0.35))) },
    }
end

return {
    id = 1053,
    name = "壁灯",
    description = "留一盏灯，给还在赶作业的人。",
    cost = 25,
    earns = 2,
    gives = { mood = 1 },
    improves = { "bed", "shower" },
    footprint = { 1.4, 1 },
    hung = { 4.4, 6.4 },
    model = model,
}
