-- The bar class: glasses, bottles and neon. The numbers in brackets are triangles.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local benches = require("lib.cookery.benches")

local bar = { NEON = "#FF7AD1" }

local ORIGIN = { 0, 0, 0 }
local JUICES = { c.rose, c.lime, c.orange, c.blue, c.yellow }

-- (30)
function bar.barrel(radius, height)
    local profile = { { radius * 0.82, 0 }, { radius, height / 2 }, { radius * 0.82, height },
        { 0, height } }
    return {
        s.lathe(profile, ORIGIN, c.brown, { sides = 7 }),
        s.detail(s.lathe({ { radius + 0.02, 0 }, { radius + 0.02, 0.16 } },
            { 0, height / 2 - 0.08, 0 }, c.charcoal, { sides = 7 })),
    }
end

-- A plank on two barrels, then a slatted counter, which from level 4 is lit.
function bar.bench(level)
    local style, under = f.style(level), f.TOP - 0.2
    local slats = s.row(7, { 0.62, 0, 0 }, function(index)
        local height = level == 5 and 0.35 + index * 3 % 4 * 0.25 or 1.3
        local color = level == 5 and index % 2 == 0 and bar.NEON or style.accent
        return s.panel({ 0.4, height }, { 0, 0.25, 0.92 }, color, { glow = level == 5 })
    end)
    return {
        s.box({ benches.WIDTH, 0.2, benches.DEPTH }, { 0, under, 0 },
            ({ c.wood, c.walnut, c.navy, c.walnut, c.navy })[level], { round = 0.3 }),
        level == 1 and s.mirror(s.move({ 1.5, 0, 0 }, bar.barrel(0.9, under))) or {
            s.box({ 4.6, under, 1.8 }, ORIGIN, style.frame), s.detail(slats),
        },
        level >= 3 and s.detail(s.rod(0.07, { -2.3, 0.4, 1.05 }, { 2.3, 0.4, 1.05 }, style.metal)),
        level >= 4 and s.glow(s.panel({ 4.4, 0.14 }, { 0, under + 0.03, 1.12 }, c.screen)),
    }
end

-- A stemmed glass with a slice of lemon (28).
function bar.cocktail(number)
    return s.detail({
        s.cone({ 0.2, 0.45 }, ORIGIN, c.white, { sides = 4 }),
        s.lathe({ { 0, 0.3 }, { 0.38, 0.75 }, { 0, 0.75 } }, ORIGIN, JUICES[number % #JUICES + 1],
            { sides = 6, glow = true }),
        f.dial(0.17, { 0.3, 0.82, 0.1 }, c.yellow, 5),
    })
end

-- A tall glass with a straw (20).
function bar.long_drink(number)
    return s.detail({
        s.cylinder({ 0.17, 0.7 }, ORIGIN, JUICES[number % #JUICES + 1], { top = 0.24, sides = 5 }),
        s.rod(0.04, { 0, 0.6, 0 }, { 0.18, 1.1, 0 }, c.white, { sides = 3 }),
    })
end

-- (22)
function bar.bottle(color)
    local profile = { { 0.24, 0 }, { 0.24, 0.65 }, { 0.08, 0.85 }, { 0.08, 1.2 } }
    return s.detail({
        s.lathe(profile, ORIGIN, color, { sides = 4, rotation = 45 }),
        s.panel({ 0.3, 0.3 }, { 0, 0.2, 0.19 }, c.white),
    })
end

-- Glasses stacked `rows` high (10 a glass).
function bar.tower(rows)
    local glass = {
        s.lathe({ { 0, 0 }, { 0.25, 0.42 } }, ORIGIN, c.window, { sides = 6 }),
        s.disc(0.25, { 0, 0.42, 0 }, c.gold, { sides = 6 }),
    }
    local parts = {}
    for row = 1, rows do
        parts[row] = s.move({ 0, (row - 1) * 0.42, 0 }, s.row(rows + 1 - row, { 0.5, 0, 0 }, glass))
    end
    return s.detail(parts)
end

return bar
