local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local goods = require("lib.goods")

local function scales(level)
    return {
        s.box({ 1.1, 0.3, 1.1 }, { 0, 0, 0 }, f.style(level).metal),
        s.detail(s.panel({ 0.5, 0.16 }, { 0, 0.07, 0.57 }, c.lime, { glow = true })),
    }
end

local function model(level)
    local style = f.style(level)
    local envelope = {
        s.panel({ 1, 0.66 }, { 0, 0, 0 }, c.white),
        s.cutout({ { -0.5, 0.66 }, { 0, 0.25 }, { 0.5, 0.66 } }, 0, { 0, 0, 0.02 }, c.orange),
    }
    local bell = s.dome(0.24, { 0, 0, 0 }, c.gold, { sides = 6 })
    return {
        f.counter(level, 4.6, 1.8, 3),
        s.detail(s.move({ 0, 0.55, 0.86 }, envelope)),
        level == 5 and s.mirror(s.move({ 1.4, 0.85, 0.86 }, f.star(0.36))),
        s.move({ 0, f.TOP, 0 }, {
            level >= 2 and s.move({ -1.6, 0, 0 }, scales(level)),
            s.move({ -1.6, level >= 2 and 0.3 or 0, 0 },
                goods.parcel({ 0.95, 0.6, 0.85 }, goods.wrapping(level, 1)), 10),
            s.move({ 0, 0, 0.1 }, f.sheet(-10)),
            level >= 2 and s.detail(s.move({ 0.65, 0, 0.55 }, bell)),
            s.move({ 1.45, 0, -0.1 }, level >= 3 and f.monitor(level)
                or goods.parcel({ 1.1, 0.9, 1 }), -15, 0.85),
            level >= 4 and s.quad({ 1.4, 1.2 }, { -0.1, 0.01, 0 }, style.soft),
        }),
    }
end

return {
    id = 1045,
    name = "取件柜台",
    description = "报出取件码的那一刻最幸福。",
    cost = 120,
    earns = 4,
    seconds = { 2, 1 },
    gives = { mood = 12 },
    footprint = { 4.6, 1.8 },
    points = {
        { act = { 0, 0, 1.7 }, facing = 180, action = "pay", keeps = "parcel" },
        { role = "courier", act = { 0, 0, -1.7 }, facing = 0, action = "hand_over" },
    },
    finish = "amber",
    model = model,
}
