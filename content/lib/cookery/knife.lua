-- The knife class: blocks, blades and vegetables. The numbers in brackets are triangles.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local benches = require("lib.cookery.benches")
local produce = require("lib.cookery.produce")

local knife = {}

local ORIGIN = { 0, 0, 0 }

-- A butcher's table, open below for crates of vegetables.
function knife.bench(level)
    local style = f.style(level)
    local top = level <= 2 and style.top or level == 5 and style.accent or c.steel
    local crates = s.row(2, { 2, 0, 0 }, function(index)
        return index <= level and produce.crate(1.7, 2, index == 1 and c.leaf or c.red) or {}
    end)
    return {
        s.box({ benches.WIDTH, 0.35, benches.DEPTH }, { 0, f.TOP - 0.35, 0 }, top),
        level == 1 and f.legs(4.8, 2, 1.8, style.frame) or {
            s.mirror(s.box({ 0.3, 1.75, 2 }, { 2.25, 0, 0 }, level == 5 and c.white
                or style.frame)),
            s.panel({ benches.WIDTH, 0.2 }, { 0, f.TOP - 0.35, benches.FRONT + 0.02 },
                level == 5 and style.metal or style.accent),
        },
        s.detail(s.move({ 0, 0, 0.55 }, crates)),
    }
end

-- A round of tree trunk, and from level 3 a white board (16-28).
function knife.block(level)
    if level >= 3 then
        return s.box({ 1.8, 0.14, 1.15 }, ORIGIN, level == 5 and c.pale_wood or c.white)
    end
    return {
        s.cylinder({ 0.78, 0.16 }, ORIGIN, c.trunk, { sides = 7 }),
        s.disc(0.66, { 0, 0.18, 0 }, c.sand, { sides = 7 }),
    }
end

-- A cucumber or a carrot, half sliced, on a block (45).
function knife.cutting(level, number)
    local skin, flesh = c.dark_green, c.lime
    if number % 2 == 0 then
        skin, flesh = c.orange, c.peach
    end
    return {
        knife.block(level),
        s.detail(s.move({ -0.4, 0.16, 0 }, produce.roll(0.19, 0.75, skin, 0.12))),
        s.move({ 0.38, 0.17, 0 }, produce.slices(2, skin, flesh)),
    }
end

local BLADES = {
    { { -0.1, 0 }, { -0.1, -1.05 }, { 0.55, -1.05 }, { 0.55, 0 } },
    { { -0.1, 0 }, { -0.1, -1.3 }, { 0.2, -0.85 }, { 0.28, 0 } },
    { { -0.08, 0 }, { -0.08, -0.85 }, { 0.16, -0.45 }, { 0.16, 0 } },
}

-- A cleaver, a cook's knife or a paring knife, hanging point down from its heel (4).
function knife.blade(number, metal, handle)
    return {
        s.cutout(BLADES[(number - 1) % #BLADES + 1], 0, ORIGIN, metal),
        s.panel({ 0.2, 0.55 }, ORIGIN, handle),
    }
end

-- A block with the handles sticking out (34).
function knife.holder(color)
    return s.detail({
        s.box({ 0.7, 0.65, 0.45 }, ORIGIN, color),
        s.row(3, { 0.22, 0, 0 }, s.rod(0.07, { 0, 0.6, 0 }, { 0, 1.1, -0.15 }, c.black)),
    })
end

return knife
