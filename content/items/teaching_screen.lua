local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local emblems = require("lib.cookery.emblems")
local food = require("lib.food")

local FACE = -0.03

-- What a room's screen may be `showing`: a lesson's emblem, its steps and how far it has played.
local function lesson(emblem, ground)
    return s.group({ at = { 0, 3.2, FACE + 0.07 }, glow = true }, {
        s.panel({ 4.2, 2.8 }, { 0, 0, 0 }, ground),
        s.move({ 0.7, 0.55, 0.02 }, emblem, 0, 2),
        s.detail({
            s.row(3, { 0, 0.55, 0 }, s.panel({ 1, 0.2 }, { -1.3, 1.5, 0.02 }, c.white)),
            s.panel({ 3.8, 0.12 }, { 0, 0.2, 0.02 }, c.white),
            s.panel({ 2.2, 0.12 }, { 0.8, 0.2, 0.04 }, c.red),
        }),
    })
end

local function model(level)
    local style = f.style(level)
    local width = ({ 4.6, 4.8, 5.8, 6.9, 7 })[level]
    local frame = level <= 2 and style.frame or level == 5 and style.metal or style.accent
    local speaker = s.row(2, { 0, 1.2, 0 }, f.dial(0.36, { width / 2 - 0.65, 4.6, FACE + 0.02 },
        c.black))
    return {
        s.box({ width, 3.3, 0.2 }, { 0, 2.95, FACE - 0.12 }, frame),
        s.panel({ width - 0.3, 3 }, { 0, 3.1, FACE }, level == 1 and c.white or c.charcoal),
        s.move({ 0, 3.2, FACE + 0.02 }, f.picture(4.2, 2.8)),
        level == 1 and s.rod(0.18, { -2.5, 6.35, -0.1 }, { 2.5, 6.35, -0.1 }, c.dark_wood),
        level >= 2 and s.box({ width - 1.5, 0.25, 0.4 }, { 0, 2.65, -0.1 }, level == 5 and c.black
            or style.accent),
        level >= 4 and s.detail(s.mirror(speaker)),
        level == 5 and s.row(3, { 0.8, 0, 0 }, s.move({ 0, 6.35, 0.05 }, f.star(0.33))),
    }
end

return {
    id = 2028,
    name = "教学大屏",
    description = "高清慢放，连葱花落下都看得清。",
    cost = 90,
    gives = { study = { 2, 3 } },
    improves = { "desks" },
    footprint = { 7, 0.6 },
    hung = { 2.6, 6.6 },
    model = model,
    shows = {
        pastry = lesson(emblems.pastry, c.rose),
        knife = lesson(emblems.knife, c.teal),
        stir_fry = lesson(emblems.stir_fry, c.peach),
        carving = lesson(emblems.carving, c.lime),
        barbecue = lesson(emblems.barbecue, c.butter),
        bar = lesson(emblems.bar, c.indigo),
        menu = lesson(food.emblem(c.red), c.sky),
    },
}
