local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local schoolroom = require("lib.schoolroom")

local LACQUER = { c.wood, c.walnut, c.black, c.white, c.navy }
local WING = {
    { -1.9, 0 }, { -1.9, -2.8 }, { -1.4, -3.4 }, { -0.5, -3.4 }, { 0.1, -2.8 }, { 0.5, -1.7 },
    { 1.5, -1.2 }, { 1.9, -0.7 }, { 1.9, 0 },
}

local function upright(level)
    local color, height = LACQUER[level], 2.9 + level * 0.4
    return {
        s.box({ 3.8, height, 1.1 }, { 0, 0, -0.55 }, color),
        s.box({ 4, 0.15, 1.3 }, { 0, height, -0.55 }, c.shade(color)),
        s.move({ 0, 2.35, 0.28 }, schoolroom.score()),
        level == 2 and s.move({ 1.2, height + 0.15, -0.5 }, f.pot_plant(c.white)),
        level == 2 and s.move({ -1, height + 0.15, -0.55 }, f.book_pile(2)),
    }
end

local function grand(level)
    local color = LACQUER[level]
    local trim = level == 4 and c.coral or c.gold
    local lid = s.prism(WING, 0.1, { 1.9, 0, -0.3 }, color, { scale = { 1, 1, 0.9 } })
    local candle = {
        s.cone({ 0.2, 0.3 }, { 0, 0, 0 }, c.gold, { sides = 5 }),
        s.rod(0.07, { 0, 0.2, 0 }, { 0, 0.7, 0 }, c.white),
        s.cone({ 0.11, 0.3 }, { 0, 0.7, 0 }, c.flame, { sides = 4, glow = true }),
    }
    return {
        s.prism(WING, 0.85, { 0, 1.7, 0 }, color),
        s.polygon(WING, { 0, 2.57, -0.4 }, c.brass, { scale = { 0.86, 1, 0.82 } }),
        s.detail(s.row(5, { 0.35, 0, 0.12 }, s.quad({ 0.06, 1.4 }, { -0.6, 2.59, -1.5 }, c.cream))),
        s.move({ -1.9, 2.57, 0 }, lid, { 0, 0, 38 }),
        s.rod(0.06, { 1.3, 2.55, -0.9 }, { 0.7, 4.6, -0.9 }, trim),
        s.rod(0.2, { -0.9, 0, -2.9 }, { -0.9, 1.7, -2.9 }, level == 3 and color or trim),
        s.move({ 0, 2.55, -0.08 }, schoolroom.score()),
        level >= 4 and s.prism(WING, 0.14, { 0, 1.62, 0.04 }, trim, { scale = 1.03 }),
        level == 5 and s.detail(s.mirror(s.move({ 1.5, 2.55, -0.15 }, candle))),
    }
end

local function model(level)
    local style, color = f.style(level), LACQUER[level]
    return {
        s.move({ 0, 0, 0.3 }, {
            level <= 2 and upright(level) or grand(level),
            s.box({ 3.8, 0.35, 0.75 }, { 0, 1.7, 0.35 }, color),
            s.move({ 0, 2.05, 0.38 }, schoolroom.keys(3.4)),
            s.mirror(s.rod(0.18, { 1.65, 0, 0.4 }, { 1.65, 1.7, 0.4 },
                level == 5 and c.gold or color)),
        }),
        s.move({ 0, 0, 1.8 }, {
            f.legs(2.2, 1.2, 0.85, color),
            s.cushion({ 2.3, 0.3, 1.3 }, { 0, 0.8, 0 }, level == 3 and c.red or style.accent),
        }),
    }, { particles = { { template = "Prefabs/FX/Notes", position = { 0, 3.8, -0.4 } } } }
end

return {
    id = 1015,
    name = "钢琴",
    description = "八十八个键，总有一个在调上。",
    cost = 105,
    gives = { study = { 5, 8 } },
    footprint = { 4, 5.2 },
    points = {
        {
            role = "teacher", act = { 0, 0, 1.8 }, facing = 180, walk = { 0, 3.5 },
            action = "piano",
        },
    },
    model = model,
}
