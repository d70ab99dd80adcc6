-- The carving class: vegetables made into art. The numbers in brackets are triangles.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local benches = require("lib.cookery.benches")
local produce = require("lib.cookery.produce")

local carving = {}

local ORIGIN = { 0, 0, 0 }

-- An oval table on two pedestals, from level 3 skirted like a banquet's.
function carving.bench(level)
    local style, under = f.style(level), f.TOP - 0.2
    local function oval(inset, height, y, color)
        local size = { benches.WIDTH - inset, height, benches.DEPTH - inset }
        return s.box(size, { 0, y, 0 }, color, { round = 0.7 })
    end
    local swag = { { -0.6, 0 }, { -0.3, -0.4 }, { 0.3, -0.4 }, { 0.6, 0 } }
    return {
        oval(0, 0.2, under, level == 2 and style.soft or style.top),
        level <= 2 and s.mirror(s.box({ 1, under, 1.3 }, { 1.4, 0, 0 }, style.frame, {
            taper = 0.4,
        }))
            or oval(0.15, under, 0, style.accent),
        level >= 4 and s.detail(s.row(3, { 1.2, 0, 0 },
            s.cutout(swag, 0, { 0, under, 1.06 }, level == 5 and style.metal or c.white))),
    }
end

-- A flower cut from a radish, on its leaves (20).
function carving.lotus(color)
    local petal = { { 0, 0 }, { 0.24, 0.36 }, { 0, 0.68 }, { -0.24, 0.36 } }
    return s.detail({
        s.disc(0.55, { 0, 0.03, 0 }, c.leaf, { sides = 6 }),
        s.around(6, s.cutout(petal, 0, { 0, 0.06, 0 }, color, { rotation = { -58, 0, 0 } })),
        s.cone({ 0.2, 0.5 }, { 0, 0.1, 0 }, c.yellow, { sides = 4 }),
    })
end

-- A swan, swimming towards +x (60).
function carving.swan(color)
    local neck = { { 0.2, 0.2 }, { 0.55, 0.3 }, { 0.42, 0.95 }, { 0.62, 0.92 }, { 0.56, 1.22 },
        { 0.24, 1.15 } }
    local wing = { { 0.25, 0 }, { -0.1, 0.6 }, { -0.75, 0.8 }, { -0.45, 0.05 } }
    return s.detail({
        s.dome({ 0.6, 0.45, 0.36 }, ORIGIN, color, { sides = 6 }),
        s.cutout(neck, 0.16, ORIGIN, color),
        s.cutout({ { 0.6, 0.92 }, { 0.9, 0.92 }, { 0.58, 1.12 } }, 0, { 0, 0, 0.05 }, c.orange),
        s.row(2, { 0, 0, 0.6 }, s.cutout(wing, 0, { 0, 0.15, 0 }, c.mix(color, c.sky, 0.35))),
    })
end

-- A pumpkin with a face (45).
function carving.lantern()
    local eye = { { 0.08, 0.48 }, { 0.32, 0.48 }, { 0.2, 0.68 } }
    local grin = { { -0.28, 0.38 }, { 0, 0.2 }, { 0.28, 0.38 } }
    return {
        produce.pumpkin(),
        s.group({ at = { 0, 0, 0.58 }, detail = true }, {
            s.mirror(s.cutout(eye, 0, ORIGIN, c.walnut)), s.cutout(grin, 0, ORIGIN, c.walnut),
        }),
    }
end

-- A pagoda of carrot and radish (16 a storey).
function carving.pagoda(storeys)
    local parts = {}
    for storey = 1, storeys do
        local width, y = 0.8 - storey * 0.1, (storey - 1) * 0.55
        parts[storey] = {
            s.box({ width, 0.4, width }, { 0, y, 0 }, c.white),
            s.cone({ width * 1.25, 0.42 }, { 0, y + 0.35, 0 }, c.orange, {
                sides = 4, rotation = 45, smooth = false,
            }),
        }
    end
    return s.detail(parts)
end

-- A phoenix with its tail spread, facing +z (95).
function carving.phoenix()
    local plume = { { 0, 0 }, { 0.24, 1.2 }, { 0, 1.65 }, { -0.24, 1.2 } }
    local tail = s.row(7, ORIGIN, function(index)
        return s.move({ 0, 0.35, -0.3 + index % 2 * 0.03 }, {
            s.cutout(plume, 0, ORIGIN, index % 2 == 0 and c.orange or c.red),
            f.dial(0.12, { 0, 1.2, 0.02 }, c.yellow, 4),
        }, { 0, 0, (index - 4) * 21 })
    end)
    return {
        tail,
        s.lathe({ { 0.2, 0 }, { 0.4, 0.35 }, { 0.12, 0.8 }, { 0.1, 1.2 } }, ORIGIN, c.yellow, {
            sides = 5,
        }),
        produce.ball(0.2, { 0, 1.3, 0.04 }, c.yellow),
        s.cone({ 0.09, 0.3 }, { 0, 1.28, 0.18 }, c.red, { sides = 3, rotation = { 90, 0, 0 } }),
    }
end

-- A dragon that winds along x, with its head at +x (90).
function carving.dragon()
    local body = { { -1.5, 0.9 }, { -1.05, 0.1 }, { -0.6, 0.1 }, { -0.3, 0.75 }, { 0.05, 0 },
        { 0.65, 0 }, { 0.95, 0.6 }, { 0.8, 1.5 }, { 0.35, 1.5 }, { 0.5, 0.65 }, { 0.33, 0.45 },
        { -0.05, 1.25 }, { -0.55, 1.25 }, { -0.85, 0.5 } }
    local head = { { 0.25, 1.35 }, { 1.3, 1.25 }, { 0.9, 1.55 }, { 1.45, 1.65 }, { 1.35, 1.9 },
        { 0.4, 2.05 } }
    local spike = { { -0.15, 0 }, { 0.15, 0 }, { -0.1, 0.4 } }
    return {
        s.cutout(body, 0.35, ORIGIN, c.green),
        s.cutout(head, 0.45, ORIGIN, c.lime),
        s.detail({
            f.dial(0.1, { 0.75, 1.8, 0.25 }, c.black, 5),
            s.row(2, { 0.28, 0, 0 }, s.cutout(spike, 0, { -0.3, 1.25, 0 }, c.red)),
            s.row(2, { 0.3, 0, 0 }, s.cutout(spike, 0, { 0.6, 1.95, 0 }, c.orange, {
                scale = 1.5,
            })),
        }),
    }
end

-- A turntable with a work in progress on it.
function carving.turntable(level, work)
    local color = level <= 2 and c.dark_wood or level == 5 and c.gold or f.style(level).frame
    return {
        s.cylinder({ 0.72, 0.12 }, ORIGIN, color, { sides = 6 }), s.move({ 0, 0.12, 0 }, work),
    }
end

return carving
