local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local fixtures = require("lib.fixtures")

local function model(level)
    local style = f.style(level)
    local count = 3 + level
    local function slat(index)
        local color = level == 1 and style.frame or index % 2 == 0 and style.soft or style.accent
        return s.box({ 4.2, 0.28, 0.06 }, { 0, 5.9 - count * 0.18, 0.05 }, color, {
            rotation = { -25, 0, 0 },
        })
    end
    return {
        s.move({ 0, 0, -0.3 }, fixtures.window(2.7, 6)),
        s.row(count, { 0, 0.36, 0 }, slat),
        s.box({ 4.5, 0.32, 0.5 }, { 0, 6.05, -0.03 }, level == 5 and style.metal or style.frame),
        s.detail({
            s.panel({ 0.06, 2.6 }, { -2.2, 3.5, 0.15 }, style.metal),
            f.dial(0.14, { -2.2, 3.45, 0.17 }, style.metal, 6),
            level >= 3 and s.mirror(s.panel({ 0.12, count * 0.36 },
                { 1.2, 6.05 - count * 0.36, 0.14 }, level == 5 and style.metal or c.white)),
        }),
    }
end

return {
    id = 1065,
    name = "百叶窗",
    description = "屏幕不反光，画布不褪色。",
    cost = 40,
    gives = { mood = { 0.3, 0.7 } },
    improves = { "desks" },
    footprint = { 5, 0.6 },
    hung = { 2, 6.5 },
    model = model,
}
