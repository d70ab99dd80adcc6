-- The apparatus of the five kinds of lesson. Each stands on the origin and faces +z, like the
-- things of furniture.lua. The numbers in brackets are triangles.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local schoolroom = {}

local ORIGIN = { 0, 0, 0 }

-- Where the two pupils of a desk sit.
schoolroom.SEATS = { -1.15, 1.15 }

-- The same thing on the desk top before each pupil, `z` back from its near edge.
function schoolroom.at_each_seat(z, part)
    return s.move({ 0, f.TOP, -z }, s.row(2, { 2.3, 0, 0 }, part))
end

-- (6)
function schoolroom.open_book(cover)
    return s.detail({
        s.quad({ 1.2, 0.8 }, { 0, 0.02, 0 }, cover),
        s.mirror(s.quad({ 0.5, 0.68 }, { 0.28, 0.08, 0 }, c.white, { rotation = { 0, 0, 8 } })),
    })
end

-- (80)
function schoolroom.globe(metal)
    local coarse = { sides = 5, rings = 3 }
    return s.detail({
        s.cone({ 0.32, 0.4 }, ORIGIN, metal, { sides = 5 }),
        s.sphere(0.5, { 0, 0.8, 0 }, c.blue),
        s.sphere(0.33, { -0.1, 0.96, 0.17 }, c.lime, coarse),
        s.sphere(0.26, { 0.26, 0.72, 0.16 }, c.lime, coarse),
    })
end

-- A conical flask of something bright (25).
function schoolroom.flask(liquid)
    return s.detail({
        s.lathe({ { 0.36, 0 }, { 0.18, 0.42 } }, ORIGIN, liquid, { sides = 5 }),
        s.lathe({ { 0.18, 0.42 }, { 0.12, 0.85 }, { 0, 0.85 } }, ORIGIN, c.window, { sides = 5 }),
    })
end

-- A rack of test tubes (10, and 8 a tube).
function schoolroom.test_tubes(count, color)
    return s.detail({
        s.box({ count * 0.26 + 0.1, 0.22, 0.3 }, ORIGIN, color),
        s.row(count, { 0.26, 0, 0 }, function(index)
            return s.rod(0.09, { 0, 0.2, 0 }, { 0, 0.75, 0 }, f.cheerful(index * 3))
        end),
    })
end

-- (38)
function schoolroom.microscope(color)
    return s.detail({
        s.box({ 0.5, 0.12, 0.6 }, ORIGIN, c.charcoal),
        s.box({ 0.16, 0.8, 0.16 }, { 0.2, 0.1, 0 }, color),
        s.box({ 0.42, 0.05, 0.4 }, { -0.05, 0.32, 0 }, c.charcoal),
        s.rod(0.13, { -0.12, 0.48, 0 }, { 0.3, 1.2, 0 }, color),
    })
end

-- Piano keys, lying flat, with the black ones in their twos and threes (10, and 2 a black key).
function schoolroom.keys(width)
    local count = math.floor(width / 0.2)
    return {
        s.box({ width, 0.08, 0.6 }, ORIGIN, c.white),
        s.detail(s.row(count - 1, { width / count, 0, 0 }, function(index)
            local is_gap = index % 7 == 3 or index % 7 == 0
            return not is_gap and s.quad({ 0.12, 0.36 }, { 0, 0.1, -0.12 }, c.black) or {}
        end)),
    }
end

-- A page of music, leaning back (10).
function schoolroom.score()
    return s.group({ detail = true, rotation = { -18, 0, 0 } }, {
        s.panel({ 1, 0.75 }, ORIGIN, c.white),
        s.row(2, { 0.4, 0.1, 0 }, {
            s.panel({ 0.17, 0.13 }, { 0.06, 0.15, 0.02 }, c.black),
            s.panel({ 0.05, 0.4 }, { 0, 0.18, 0.02 }, c.black),
        }),
    })
end

-- A speaker cabinet of the given height (18).
function schoolroom.speaker(height, color)
    local width = height * 0.58
    return {
        s.box({ width, height, width }, ORIGIN, color),
        s.detail({
            f.dial(width * 0.4, { 0, height * 0.32, width / 2 + 0.02 }, c.black, 6),
            f.dial(width * 0.22, { 0, height * 0.76, width / 2 + 0.02 }, c.black, 6),
        }),
    }
end

-- Pictures one unit square: an apple, hills, a boat, a sunflower and a starry night.
local PICTURES = {
    { c.butter, f.dial(0.28, { 0, 0.42, 0.02 }, c.red),
        s.cutout({ { 0, 0.66 }, { -0.08, 0.88 }, { -0.26, 0.84 } }, 0, { 0, 0, 0.03 }, c.leaf) },
    { c.sky, f.dial(0.13, { 0.25, 0.76, 0.02 }, c.orange, 6),
        s.cutout({ { -0.5, 0 }, { 0.5, 0 }, { 0.5, 0.35 }, { 0.15, 0.25 }, { -0.2, 0.65 } }, 0,
            { 0, 0, 0.02 }, c.green) },
    { c.peach, s.panel({ 1, 0.28 }, { 0, 0, 0.02 }, c.blue),
        s.cutout({ { -0.22, 0.2 }, { 0.22, 0.2 }, { 0.34, 0.36 }, { -0.34, 0.36 } }, 0,
            { 0, 0, 0.04 }, c.red),
        s.cutout({ { -0.25, 0.4 }, { 0.2, 0.4 }, { 0.1, 0.92 } }, 0, { 0, 0, 0.02 }, c.white) },
    { c.teal, s.panel({ 0.07, 0.4 }, { 0, 0, 0.02 }, c.dark_green),
        f.dial(0.32, { 0, 0.6, 0.03 }, c.yellow), f.dial(0.14, { 0, 0.6, 0.05 }, c.walnut, 6) },
    { c.indigo, s.move({ 0.18, 0.66, 0.02 }, f.star(0.24)),
        f.dial(0.1, { -0.28, 0.75, 0.02 }, c.butter, 5),
        s.cutout({ { -0.5, 0 }, { 0.5, 0 }, { -0.15, 0.38 } }, 0, { 0, 0, 0.02 }, c.teal) },
}

-- A painted canvas in a frame (25).
function schoolroom.painting(number, width, height, frame)
    local picture = PICTURES[(number - 1) % #PICTURES + 1]
    return {
        s.box({ width, height, 0.1 }, ORIGIN, frame),
        s.group({ at = { 0, 0.1, 0.07 }, scale = { width - 0.2, height - 0.2, 1 } }, {
            s.panel({ 1, 1 }, ORIGIN, picture[1]),
            s.detail({ table.unpack(picture, 2) }),
        }),
    }
end

-- A jar of brushes or pencils (25).
function schoolroom.brushes(color)
    return s.detail({
        f.mug(color),
        s.around(2, function(index)
            return s.rod(0.05, { 0.04, 0.3, 0 }, { 0.16, 0.8, 0 }, f.cheerful(index * 2), {
                sides = 3,
            })
        end),
    })
end

-- A painter's palette, lying flat (12).
function schoolroom.palette()
    return s.detail({
        s.disc(0.42, { 0, 0.03, 0 }, c.wood, { sides = 6 }),
        s.around(4, function(index)
            return s.quad({ 0.17, 0.17 }, { 0.2, 0.05, 0 }, f.cheerful(index - 1))
        end),
    })
end

return schoolroom
