local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local goods = require("lib.goods")
local medical = require("lib.medical")

local function half_capsule(color, roll)
    local profile = { { 0.34, 0 }, { 0.34, 0.45 }, { 0.22, 0.7 }, { 0, 0.78 } }
    return s.lathe(profile, { 0, 0.5, 0 }, color, { rotation = { 0, 0, roll }, sides = 6 })
end

local function model(level)
    local style = f.style(level)
    local boards = ({ 1, 2, 2, 3, 3 })[level]
    local top = f.TOP + boards + 0.2
    local drawers = s.row(4, { 0.9, 0, 0 }, s.row(2, { 0, 0.8, 0 }, {
        s.panel({ 0.78, 0.68 }, { 0, 0.65, 0.72 }, style.accent),
        s.detail(s.panel({ 0.3, 0.16 }, { 0, 0.92, 0.74 }, level == 5 and c.gold or c.white)),
    }))
    return {
        s.box({ 3.8, 1.9, 1.4 }, { 0, 0, 0 }, style.frame),
        s.box({ 4, 0.2, 1.6 }, { 0, 1.9, 0 }, style.top),
        drawers,
        s.move({ 0, f.TOP, -0.35 }, f.shelves(level, { 3.8, boards + 0.2, 0.85 }, boards,
            function(index)
                local kind = index == 2 and "carton" or "bottle"
                return s.move({ 0, 0, 0.4 }, goods.row(kind, 5, 3.2, index * 2), 0, { 1, 0.85, 1 })
            end)),
        s.move({ 0, top + 0.18, -0.3 }, {
            f.drum(0.62, 0.15, { 0, 0.55, -0.1 }, level == 5 and style.metal or c.green),
            s.move({ 0, 0.55, 0.07 }, medical.cross(0.52)),
            level >= 3 and s.move({ 1.3, 0, 0 }, medical.first_aid_box()),
            level == 5 and s.detail(s.move({ -1.3, 0, 0 },
                { half_capsule(c.red, 60), half_capsule(c.white, 240) }, 0, 0.8)),
        }),
    }
end

return {
    id = 1049,
    name = "药物柜",
    description = "良药苦口，所以顺便备了糖。",
    cost = 90,
    earns = 2.4,
    gives = { health = 2 },
    improves = { "treatments" },
    footprint = { 4, 1.6 },
    finish = "jade",
    model = model,
}
