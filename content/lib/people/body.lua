-- The trunk and limbs, and the clothes worn over them. Colours are called by name, so that an
-- outfit can choose them: skin, top, cuff (the forearms), bottom, sock (the calves), shoes, accent.
local s, c = require("lib.shapes"), require("lib.palette")
local skeleton = require("lib.people.skeleton")

local body = {}

-- The trunk is this much less deep than wide.
local OVAL = { 1, 1, 0.8 }

local function on(part, parts, side)
    return s.group({ bone = skeleton.bone(part, side) }, parts)
end

local function on_chest(parts)
    return on("Spine", parts)
end

local function wrap(profile, color, arc)
    return s.lathe(profile, nil, color, { scale = OVAL, arc = arc, sides = arc and 4 or 8 })
end

-- A flat shape on the front of the chest, its outline measured up from the waist.
local function bib(outline, color, depth)
    return s.cutout(outline, 0, { 0, 0, depth or 0.53 }, color, { rotation = { -3, 0, 0 } })
end

local function limb(profile, color)
    return s.lathe(profile, nil, color, { sides = 6, bare = "skin" })
end

local function limbs(side)
    return {
        on("UpperArm", limb({ { 0.18, -0.64 }, { 0.22, 0.02 }, { 0, 0.17 } }, "top"), side),
        on("Forearm", limb({ { 0.15, -0.55 }, { 0.175, 0.08 } }, "cuff"), side),
        on("Hand", s.sphere(0.22, nil, "skin", { sides = 5, rings = 3 }), side),
        on("Thigh", limb({ { 0, -0.8 }, { 0.23, -0.62 }, { 0.27, 0.05 } }, "bottom"), side),
        on("Calf", {
            limb({ { 0.18, -0.55 }, { 0.21, 0.02 } }, "sock"),
            s.dome({ 0.26, 0.34, 0.4 }, { 0, -skeleton.CALF, 0.1 }, "shoes",
                { sides = 6, bare = "skin" }),
        }, side),
    }
end

function body.trunk_and_limbs()
    return {
        on("Pelvis", wrap({ { 0, -0.27 }, { 0.56, -0.16 }, { 0.55, 0.25 } }, "bottom")),
        s.group({ bare = "skin" },
            on_chest(wrap({ { 0.63, 0.1 }, { 0.57, 1.15 }, { 0.2, 1.48 } }, "top"))),
        limbs("L"),
        limbs("R"),
    }
end

local function apron(color)
    return {
        on_chest(wrap({ { 0.72, 0.08 }, { 0.7, 1.08 } }, color, 100)),
        on("Pelvis", wrap({ { 1.02, -0.5 }, { 0.69, 0.3 } }, color, 170)),
    }
end

local COLLAR = s.mirror(bib({ { 0, 1.12 }, { 0.2, 0.98 }, { 0.36, 1.25 } }, c.white, 0.545))
local SHIRT_FRONT = bib({ { 0, 0.45 }, { 0.27, 1.22 }, { -0.27, 1.22 } }, c.white)

body.WORN = {
    skirt = on("Pelvis", wrap({ { 0.9, -0.45 }, { 0.58, 0.22 } }, "bottom")),
    coat = on("Pelvis", wrap({ { 0.8, -0.55 }, { 0.6, 0.45 } }, "top")),
    gown = {
        on("Pelvis", wrap({ { 0.92, -0.95 }, { 0.6, 0.45 } }, "top")),
        on_chest(wrap({ { 0.76, 0.92 }, { 0.62, 1.25 }, { 0.25, 1.5 } }, "accent")),
    },
    towel = {
        on_chest(wrap({ { 0.67, 0.05 }, { 0.63, 0.9 } }, c.white)),
        on("Pelvis", wrap({ { 0.74, -0.5 }, { 0.65, 0.2 } }, c.sky)),
    },
    stripe = on_chest(wrap({ { 0.635, 0.52 }, { 0.615, 0.86 } }, "accent")),
    dungarees = on_chest({
        wrap({ { 0.66, 0.08 }, { 0.64, 0.45 } }, "bottom"),
        wrap({ { 0.65, 0.45 }, { 0.615, 1 } }, "bottom", 80),
    }),
    hood = on_chest({
        s.sphere({ 0.55, 0.32, 0.34 }, { 0, 1.15, -0.45 }, "accent", { sides = 6, rings = 3 }),
        s.detail(bib({ { -0.3, 0.25 }, { 0.3, 0.25 }, { 0.2, 0.55 }, { -0.2, 0.55 } }, "accent")),
    }),
    collar = on_chest(s.detail(COLLAR)),
    tie = on_chest({
        SHIRT_FRONT,
        bib({ { 0, 0.42 }, { 0.11, 0.58 }, { 0.05, 1.18 }, { -0.05, 1.18 }, { -0.11, 0.58 } },
            "accent", 0.555),
    }),
    scarf = on_chest({
        wrap({ { 0.62, 1.14 }, { 0.4, 1.46 } }, "accent"),
        bib({ { 0, 0.72 }, { 0.22, 1.18 }, { -0.22, 1.18 } }, "accent", 0.58),
    }),
    backpack = on_chest(s.box({ 0.85, 0.9, 0.42 }, { 0, 0.25, -0.62 }, "accent", { bevel = 0.14 })),
    badge = on_chest(s.detail(s.panel({ 0.24, 0.18 }, { -0.28, 0.78, 0.5 }, c.gold,
        { rotation = -22 }))),
    armband = on("UpperArm", s.lathe({ { 0.23, -0.45 }, { 0.25, -0.12 } }, nil, c.red,
        { sides = 6 }), "L"),
    apron = apron("accent"),
    white_apron = {
        apron(c.white),
        on_chest(bib({ { 0, 0.85 }, { 0.3, 1.25 }, { -0.3, 1.25 } }, c.red, 0.64)),
    },
    stethoscope = on_chest({
        s.mirror(s.rod(0.04, { 0.3, 1.3, 0.4 }, { 0, 0.72, 0.54 }, c.charcoal)),
        s.disc(0.13, { 0, 0.62, 0.56 }, c.iron, { sides = 6, rotation = { 90, 0, 0 } }),
    }),
    camera = on_chest({
        s.box({ 0.62, 0.4, 0.25 }, { 0, 0.5, 0.6 }, c.charcoal),
        s.disc(0.15, { 0, 0.7, 0.75 }, c.sky, { sides = 6, rotation = { 90, 0, 0 } }),
    }),
}

function body.quilt()
    -- Written upright, as its sleeper is before lying down.
    return on("Quilt", s.group({ at = { 0, 1.05, -0.42 }, rotation = { 90, 0, 0 } }, {
        s.box({ 2.4, 1.26, 2.6 }, nil, "quilt", { taper = { 0.85, 0.98 }, bevel = 0.3 }),
        s.detail(s.quad({ 1.45, 0.45 }, { 0, 1.28, -0.75 }, c.white)),
    }))
end

return body
