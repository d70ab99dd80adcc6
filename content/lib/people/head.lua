-- The face, and everything worn on the head. Pieces are written on a sphere of radius 1, which is
-- then stretched to the skull.
local s, c = require("lib.shapes"), require("lib.palette")
local skeleton = require("lib.people.skeleton")
local v = require("lib.spatial")

local head = {}

local INK, LIPS = "#33262E", "#B5484D"
local FACING = { 90, 0, 0 }

function head.on_skull(parts)
    return s.group({
        bone = skeleton.bone("Head"), at = skeleton.SKULL, scale = skeleton.SKULL_RADII,
    }, parts)
end

-- Puts a part that faces +z on the sphere, so many degrees to the right and up.
local function stuck(right, up, part, radius)
    return s.group({ rotation = { -up, right, 0 } }, s.move({ 0, 0, radius or 1 }, part))
end

local function spot(width, height, color, sides, at)
    return s.group({ at = at, scale = { width, height, 1 } },
        s.disc(1, nil, color, { rotation = FACING, sides = sides or 6 }))
end

local function blob(radius, at, color, rotation)
    return s.sphere(radius, at, color, { sides = 6, rings = 3, rotation = rotation })
end

local function eyes()
    local eye = stuck(23, -3, {
        spot(0.125, 0.185, INK, 8),
        s.detail(spot(0.05, 0.06, c.white, 5, { 0.03, 0.07, 0.015 })),
        s.cutout({ { 0.04, 0.08 }, { 0.22, 0.17 }, { 0.02, 0.17 } }, 0, nil, INK,
            { only = "lashes", detail = true }),
    }, 1.005)
    return s.group({
        bone = skeleton.bone("Eyes"), at = v.add(skeleton.SKULL, skeleton.EYES, -1),
        scale = skeleton.SKULL_RADII,
    }, s.mirror(eye))
end

function head.face()
    local smile = {
        { -0.15, 0.04 }, { -0.09, -0.05 }, { 0, -0.08 }, { 0.09, -0.05 }, { 0.15, 0.04 },
    }
    local drop = { { 0, 0.2 }, { -0.1, 0 }, { 0, -0.09 }, { 0.1, 0 } }
    return {
        head.on_skull({
            s.sphere(1, nil, "skin", { sides = 12, rings = 6 }),
            s.detail(s.mirror({
                s.sphere({ 0.13, 0.19, 0.13 }, { 0.98, -0.1, 0 }, "skin", { sides = 4, rings = 2 }),
                s.group({ unless = "blushing" }, stuck(39, -18, spot(0.14, 0.09, "cheek"))),
                stuck(23, 14, s.panel({ 0.22, 0.04 }, nil, "hair", { rotation = { 0, 0, -6 } })),
            })),
            s.group({ only = "blushing" }, {
                s.mirror(stuck(37, -19, spot(0.25, 0.17, "#F2554F", 8), 1.01)),
                stuck(50, 14, s.cutout(drop, 0, nil, c.sky), 1.2),
            }),
        }),
        eyes(),
        s.cutout(smile, 0, nil, LIPS, { bone = skeleton.bone("Mouth"), detail = true }),
    }
end

-- Hair -------------------------------------------------------------------------------------------

-- Half a shell, tipped back to clear the face, its rim tucked in against the skull.
local function cap(tip, color, radius)
    local profile = { { 0.8, -0.04 }, { 1, 0 }, { 0.87, 0.5 }, { 0.5, 0.87 }, { 0, 1 } }
    return s.lathe(profile, nil, color or "hair",
        { sides = 10, rotation = { -tip, 0, 0 }, scale = radius or 1.11 })
end

-- A soft lock lying on the forehead.
local function lock(right, up, roll, length)
    return stuck(right, up, blob({ 0.3, length or 0.45, 0.19 }, nil, "hair", { 0, 0, roll }), 1.02)
end

local function tuft(right, up)
    local spike = s.lathe({ { 0.33, 0 }, { 0, 0.55 } }, nil, "hair",
        { sides = 5, rotation = { 60, 0, 0 } })
    return stuck(right, up, spike, 0.95)
end

-- A mass of hair behind the face, down to `bottom`.
local function mane(bottom)
    local profile = { { 0, bottom }, { 1.05, bottom }, { 1.2, -0.25 }, { 0.85, 0.6 } }
    return s.lathe(profile, { 0, 0, -0.27 }, "hair",
        { rotation = { 24, 0, 0 }, scale = { 1, 1, 0.72 } })
end

local function band(at, rotation)
    return s.detail(s.sphere(0.2, at, "accent", { sides = 4, rings = 2, rotation = rotation }))
end

local SWEPT = { lock(-12, 37, 68, 0.6), lock(42, 28, 25) }
local PARTED = s.mirror(lock(29, 33, 52, 0.56))
local BANGS = { lock(0, 37, 0, 0.36), s.mirror(lock(34, 31, 20, 0.4)) }

head.HAIR = {
    short = { cap(36), SWEPT },
    parted = { cap(38), PARTED },
    bowl = { cap(30), BANGS },
    spiky = { cap(36), tuft(0, 42), s.mirror({ tuft(38, 40), tuft(100, 58) }), tuft(0, 72) },
    curly = { cap(36), blob(0.46, { 0, 0.82, 0.5 }, "hair"),
        s.mirror(blob(0.48, { 0.6, 0.7, 0.16 }, "hair")) },
    bob = { cap(34), PARTED, mane(-0.72) },
    long = { cap(34), SWEPT, mane(-1.3) },
    ponytail = { cap(36), SWEPT, band({ 0, 0.75, -0.95 }),
        blob({ 0.36, 0.75, 0.36 }, { 0, 0.3, -1.45 }, "hair", { 35, 0, 0 }) },
    pigtails = { cap(36), PARTED, s.mirror({ band({ 1.02, 0.25, -0.3 }),
        blob({ 0.3, 0.6, 0.3 }, { 1.25, -0.25, -0.35 }, "hair", { 0, 0, 18 }) }) },
    buns = { cap(36), PARTED, s.mirror(blob(0.4, { 0.8, 0.85, -0.15 }, "hair")) },
    bun = { cap(38), PARTED, blob(0.48, { 0, 0.95, -0.65 }, "hair") },
    -- What shows below a hat.
    cropped = { cap(42) },
    tail = { cap(42), blob({ 0.36, 0.75, 0.36 }, { 0, -0.35, -1.25 }, "hair", { 18, 0, 0 }) },
    balding = { s.lathe({ { 0.9, -0.4 }, { 1.14, -0.1 }, { 0.92, 0.4 } }, nil, "hair",
        { arc = 230, sides = 6, rotation = 180 }) },
}

-- Hats and the like ------------------------------------------------------------------------------

local function spectacles(color, lens)
    local rim = lens and spot(0.27, 0.22, lens, 8)
        or s.ring({ 0.29, 0.235 }, nil, color, { rotation = FACING })
    return {
        s.mirror(stuck(22, -3, rim, 1.05)),
        s.detail(stuck(0, 0, s.panel({ 0.26, 0.05 }, nil, color), 1.06)),
    }
end

head.WORN = {
    glasses = spectacles("#5B4150"),
    sunglasses = spectacles(c.black, c.black),
    moustache = s.mirror(stuck(10, -15, s.sphere({ 0.22, 0.09, 0.08 }, nil, "hair",
        { sides = 4, rings = 3, rotation = { 0, 0, -15 } }))),
    peaked_cap = {
        cap(24, "accent", 1.21),
        s.cylinder({ 0.68, 0.07 }, { 0, 0.6, 0.95 }, c.white, { rotation = { -4, 0, 0 } }),
        s.detail(stuck(0, 52, spot(0.2, 0.17, c.white), 1.21)),
    },
    toque = s.lathe({ { 0.8, 0.62 }, { 0.72, 1.25 }, { 1, 1.5 }, { 0.85, 1.85 }, { 0, 1.98 } }, nil,
        c.white, { rotation = { -12, 0, 0 }, bone = skeleton.bone("Hat") }),
    nurse_cap = s.group({ at = { 0, 0.9, 0.3 }, rotation = { 8, 0, 0 } }, {
        s.box({ 1, 0.52, 0.5 }, nil, c.white, { taper = { 1.2, 0.8 } }),
        s.panel({ 0.34, 0.11 }, { 0, 0.25, 0.26 }, c.teal),
        s.panel({ 0.11, 0.32 }, { 0, 0.15, 0.265 }, c.teal),
    }),
    head_mirror = stuck(20, 36, { spot(0.27, 0.27, c.steel, 8),
        spot(0.17, 0.17, c.white, 6, { 0, 0, 0.02 }) }, 1.27),
    bow = stuck(38, 50, s.mirror(s.cone({ 0.24, 0.42 }, { 0.4, 0, 0 }, c.red,
        { sides = 4, rotation = { 0, 0, 90 } })), 1.2),
    curlers = s.row(3, { 0.52, 0, 0 }, function(index)
        local color = index == 2 and c.sky or c.pink
        return s.cylinder({ 0.2, 0.6 }, { 0, index == 2 and 1.2 or 1.05, -0.1 }, color,
            { sides = 5, rotation = FACING })
    end),
    lather = { blob(0.42, { 0.15, 1.15, 0.1 }, c.white), blob(0.3, { -0.4, 1.05, 0.3 }, c.white) },
}

return head
