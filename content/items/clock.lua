local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function face(radius, rim)
    local function hand(length, angle, color)
        return s.panel({ 0.1, radius * length }, { 0, 0, 0.05 }, color, {
            rotation = { 0, 0, angle },
        })
    end
    local marks = {}
    for quarter = 1, 4 do
        local mark = s.panel({ 0.08, 0.14 }, { 0, radius * 0.6, 0.04 }, c.dark_grey)
        marks[quarter] = s.move({ 0, 0, 0 }, mark, { 0, 0, quarter * 90 })
    end
    return {
        f.drum(radius, 0.2, { 0, 0, -0.2 }, rim, 12),
        f.dial(radius * 0.83, { 0, 0, 0.02 }, c.white, 12),
        hand(0.45, -55, c.black),
        hand(0.7, 60, c.red),
        s.detail(marks),
    }
end

local function model(level)
    local style = f.style(level)
    local house = { { -0.8, 0 }, { 0.8, 0 }, { 0.8, 1.3 }, { 0, 1.95 }, { -0.8, 1.3 } }
    local ear = f.drum(0.3, 0.16, { 0.55, 6.3, -0.2 }, c.yellow, 6)
    local pendulum = {
        s.panel({ 0.08, 0.7 }, { 0, 4, -0.1 }, style.metal),
        f.dial(0.22, { 0, 3.95, -0.08 }, style.metal),
    }
    local rim = ({ style.frame, style.accent, style.accent, c.white, style.metal })[level]
    return {
        s.move({ 0, level >= 4 and 5.35 or 5.6, level >= 4 and 0.15 or 0 },
            face(({ 0.65, 0.8, 0.8, 0.62, 0.68 })[level], rim)),
        level == 3 and s.mirror(ear),
        level >= 4 and {
            s.cutout(house, 0.25, { 0, 4.6, -0.07 }, level == 4 and style.accent or style.frame),
            s.detail(pendulum),
        },
        level == 5 and s.move({ 0, 6.25, 0.08 }, f.star(0.22)),
    }
end

return {
    id = 1061,
    name = "时钟",
    description = "下课前的五分钟，它走得特别慢。",
    cost = 25,
    gives = { study = { 0.5, 1 } },
    improves = { "desks" },
    footprint = { 1.8, 0.4 },
    hung = { 4.6, 6.6 },
    model = model,
}
