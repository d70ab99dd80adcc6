-- Raw ingredients and what they come in. Each stands on the origin; long things lie along x. The
-- numbers in brackets are triangles.
local s, c = require("lib.shapes"), require("lib.palette")
local food = require("lib.food")

local produce = {}

local ORIGIN = { 0, 0, 0 }
local COARSE = { sides = 6, rings = 3 }

-- A roll of something, whose -x end has the radius `tip` (16).
function produce.roll(radius, length, color, tip)
    return s.cylinder({ radius, length }, { length / 2, radius, 0 }, color, {
        rotation = { 0, 0, 90 }, sides = 5, top = tip,
    })
end

-- A carrot, or in white a radish (10).
function produce.root(color)
    local leaves = { { 0.5, 0 }, { 1, -0.28 }, { 0.88, 0 }, { 1, 0.28 } }
    return s.detail({
        produce.roll(0.2, 1.1, color, 0), s.polygon(leaves, { 0, 0.24, 0 }, c.leaf),
    })
end

-- Slices fanned out in a row (6 each).
function produce.slices(count, skin, flesh)
    return s.detail(s.row(count, { 0.27, 0, 0 }, s.move({ 0, 0.1, 0 }, {
        s.disc(0.23, ORIGIN, skin, { sides = 5 }),
        s.disc(0.16, { 0, 0.02, 0 }, flesh, { sides = 5 }),
    }, { 0, 0, -20 })))
end

-- (28)
function produce.cabbage()
    return s.detail({
        s.cylinder({ 0.3, 0.3 }, ORIGIN, c.leaf, { sides = 5, top = 0.56 }),
        food.lump(0.38, { 0, 0.28, 0 }, c.lime),
    })
end

-- (28)
function produce.fish(color)
    return s.detail({
        s.dome({ 0.65, 0.24, 0.32 }, ORIGIN, color, { sides = 6 }),
        s.polygon({ { -0.5, 0 }, { -1, 0.32 }, { -0.88, 0 }, { -1, -0.32 } }, { 0, 0.08, 0 },
            c.shade(color)),
        s.disc(0.11, { 0.36, 0.22, 0 }, c.white, { sides = 5 }),
        s.quad({ 0.09, 0.09 }, { 0.36, 0.24, 0 }, c.black),
    })
end

-- (40)
function produce.pumpkin()
    return {
        s.sphere({ 0.62, 0.48, 0.62 }, { 0, 0.42, 0 }, c.orange, { rings = 3, smooth = false }),
        s.detail(s.rod(0.09, { 0, 0.8, 0 }, { 0.08, 1.1, 0 }, c.dark_green)),
    }
end

-- Half a watermelon, cut side up (30).
function produce.melon()
    return {
        s.lathe({ { 0.25, 0 }, { 0.62, 0.5 }, { 0, 0.5 } }, ORIGIN, c.dark_green, { sides = 6 }),
        s.disc(0.52, { 0, 0.52, 0 }, c.red, { sides = 6 }),
        s.detail(s.around(4, s.quad({ 0.07, 0.12 }, { 0, 0.54, 0.25 }, c.black))),
    }
end

-- An open sack (30).
function produce.sack(contents)
    local profile = { { 0.5, 0 }, { 0.62, 0.5 }, { 0.48, 1.1 } }
    return {
        s.lathe(profile, ORIGIN, c.beige, { sides = 6 }),
        s.cone({ 0.52, 0.3 }, { 0, 1.06, 0 }, contents, { sides = 6 }),
        s.detail(s.panel({ 0.4, 0.4 }, { 0, 0.4, 0.63 }, c.red)),
    }
end

-- A crate heaped with something round (12, and 15 a piece).
function produce.crate(width, count, color)
    return {
        s.box({ width, 0.55, 1.1 }, ORIGIN, c.wood),
        s.detail({
            s.panel({ width, 0.07 }, { 0, 0.25, 0.57 }, c.dark_wood),
            s.row(count, { (width - 0.1) / count, 0, 0 },
                food.lump(width / count * 0.52, { 0, 0.55, 0 }, color)),
        }),
    }
end

-- (24)
function produce.ball(radius, at, color)
    return s.sphere(radius, at, color, COARSE)
end

-- A bowl heaped with something (15).
function produce.bowl(color, contents)
    return s.detail({
        s.lathe({ { 0.2, 0 }, { 0.4, 0.3 } }, ORIGIN, color, { sides = 5 }),
        s.cone({ 0.38, 0.2 }, { 0, 0.27, 0 }, contents, { sides = 5 }),
    })
end

-- A string of chillies, garlic or maize that hangs from the origin (8, and 4 a piece).
function produce.string(count, color)
    local parts = { s.rod(0.03, ORIGIN, { 0, -count * 0.32, 0 }, c.brown) }
    for index = 1, count do
        local lean = { rotation = { 0, 0, 145 + index % 2 * 70 }, sides = 4 }
        parts[index + 1] = s.cone({ 0.17, 0.65 }, { 0, -index * 0.3, 0 }, color, lean)
    end
    return s.detail(parts)
end

return produce
