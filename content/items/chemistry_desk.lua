local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local goods = require("lib.goods")
local plumbing = require("lib.plumbing")
local schoolroom = require("lib.schoolroom")

local function model(level)
    local style = f.style(level)
    local sink = {
        s.quad({ 0.8, 0.9 }, { 0, 0.02, 0.45 }, c.steel),
        s.quad({ 0.6, 0.7 }, { 0, 0.04, 0.45 }, c.water),
        plumbing.tap(level),
    }
    local shelf = {
        s.mirror(s.rod(0.07, { 2, 0, 0 }, { 2, 1.3, 0 }, style.metal)),
        s.box({ 4.3, 0.1, 0.45 }, { 0, 1.3, 0 }, style.accent),
        s.move({ 0, 1.4, 0 }, goods.row("bottle", level == 5 and 6 or 3, 3.6, 3)),
    }
    return {
        level == 1 and f.table(level, 4.6, 2) or f.counter(level, 4.6, 2, 3),
        s.move({ 0, f.TOP, 0 }, {
            level >= 2 and s.quad({ 4.2, 1.6 }, { 0, 0.01, 0 }, style.soft),
            s.move({ -1.75, 0, -0.1 }, schoolroom.flask(c.lime), 0, 1.2),
            s.move({ -0.9, 0, -0.35 }, schoolroom.test_tubes(3, style.frame)),
            s.move({ 0.9, 0, -0.2 }, schoolroom.flask(c.rose)),
            level >= 2 and s.detail(s.move({ 0.1, 0.02, -0.4 }, sink)),
            level >= 3 and s.move({ 1.7, 0, -0.15 }, schoolroom.microscope(style.shell)),
            level >= 4 and s.detail(s.move({ 0, 0, -0.75 }, shelf)),
        }),
    }, { particles = { { template = "Prefabs/FX/Bubbles", position = { -1.6, 3.1, -0.1 } } } }
end

return {
    id = 1012,
    name = "实验台",
    description = "颜色变了是科学，眉毛没了是教训。",
    group = "desks",
    cost = 60,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 } },
    footprint = { 4.6, 2 },
    points = {
        { act = { -1.15, 0, 1.8 }, facing = 180, action = "experiment" },
        { act = { 1.15, 0, 1.8 }, facing = 180, action = "experiment" },
    },
    finish = "amber",
    model = model,
}
