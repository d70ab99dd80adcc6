-- The pastry class: flour, dough, buns and cakes. The numbers in brackets are triangles.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local benches = require("lib.cookery.benches")
local food = require("lib.food")
local produce = require("lib.cookery.produce")

local pastry = {}

local FRILL = { { -0.36, 0 }, { -0.36, -0.4 }, { 0, -0.65 }, { 0.36, -0.4 }, { 0.36, 0 } }

-- A table over a sack of flour, then a dresser with a frilled cloth.
function pastry.bench(level)
    local style = f.style(level)
    local frill = s.row(7, { 0.71, 0, 0 }, function(index)
        local color = index % 2 == 1 and style.soft or c.white
        return s.cutout(FRILL, 0, { 0, f.TOP - 0.02, benches.FRONT + 0.02 }, color)
    end)
    return {
        level <= 2 and {
            f.table(level, benches.WIDTH, benches.DEPTH),
            s.detail(s.move({ -1.4, 0, 0.45 }, produce.sack(c.white))),
        } or f.counter(level, benches.WIDTH, benches.DEPTH, 3),
        level >= 2 and s.detail(frill),
    }
end

-- Dough on a floury board (30).
function pastry.board(level)
    return {
        s.quad({ 1.9, 1.25 }, { 0, 0.02, 0 }, level <= 2 and c.brown or c.wood),
        s.detail(s.disc(0.62, { 0, 0.04, 0 }, c.white, { sides = 7, scale = { 1.3, 1, 0.9 } })),
        s.dome({ 0.52, 0.26, 0.42 }, { 0, 0.04, 0 }, c.butter, { sides = 6 }),
    }
end

-- A tray of buns (2, and 15 a bun).
function pastry.buns(count, color, tray)
    return s.detail({
        s.quad({ count * 0.55 + 0.15, 0.7 }, { 0, 0.03, 0 }, tray),
        s.row(count, { 0.55, 0, 0 }, food.lump(0.26, { 0, 0.03, 0 }, color)),
    })
end

-- (45)
function pastry.mixer(color)
    return s.detail({
        s.box({ 0.28, 0.9, 0.4 }, { 0.42, 0, 0 }, color),
        s.box({ 1, 0.36, 0.44 }, { 0.1, 0.85, 0 }, color, { taper = 0.8 }),
        s.rod(0.05, { -0.15, 0.4, 0 }, { -0.15, 0.9, 0 }, c.iron),
        s.move({ -0.15, 0, 0 }, produce.bowl(c.steel, c.butter), 0, 1.2),
    })
end

return pastry
