-- What particles look like. Each is about one unit across; the white ones are coloured in flight.
local s, c = require("lib.shapes"), require("lib.palette")

local WHITE = "#FFFFFF"
-- A billboard is seen from its -z.
local FACING_VIEWER = { scale = { 1, 1, -1 } }

local function star_outline(points, inner)
    local outline = {}
    for index = 0, points * 2 - 1 do
        local radius, angle = index % 2 == 0 and 0.5 or inner, math.pi * index / points
        outline[index + 1] = { radius * math.sin(angle), radius * math.cos(angle) }
    end
    return outline
end

local function flat(outline)
    return s.cutout(outline, 0, nil, WHITE, FACING_VIEWER)
end

local function both_faces(part)
    return s.mirror(part, "z")
end

local function coin()
    local rim = { { 0, -0.07 }, { 0.5, -0.07 }, { 0.5, 0.07 }, { 0, 0.07 } }
    return {
        s.lathe(rim, nil, "#F0A928", { sides = 12, rotation = { 90, 0, 0 } }),
        both_faces({
            s.disc(0.4, { 0, 0, 0.08 }, "#FFD84D", { sides = 12, rotation = { 90, 0, 0 } }),
            s.cutout(star_outline(5, 0.23), 0, { 0, 0, 0.09 }, "#F0A928", { scale = 0.58 }),
        }),
    }
end

local function banknote()
    return both_faces({
        s.panel({ 1.2, 0.62 }, { 0, -0.31, 0.005 }, "#3FAE5B"),
        s.panel({ 1.04, 0.46 }, { 0, -0.23, 0.015 }, "#8FE08A"),
        s.disc(0.19, { 0, 0, 0.025 }, "#3FAE5B", { rotation = { 90, 0, 0 } }),
    })
end

local function diamond()
    local cut = { sides = 6, smooth = false }
    return {
        s.lathe({ { 0, -0.5 }, { 0.55, 0.14 } }, nil, "#35B8F5", cut),
        s.lathe({ { 0.55, 0.14 }, { 0.32, 0.42 }, { 0, 0.42 } }, nil, "#A6ECFF", cut),
    }
end

local function card()
    return both_faces({
        s.panel({ 0.76, 1.04 }, { 0, -0.52, 0.005 }, c.white),
        s.panel({ 0.64, 0.92 }, { 0, -0.46, 0.015 }, c.purple),
        s.cutout(star_outline(5, 0.22), 0, { 0, 0, 0.025 }, c.gold, { scale = 0.56 }),
    })
end

local function note()
    return s.group(FACING_VIEWER, {
        s.disc(0.22, { -0.14, -0.32, 0 }, WHITE, { rotation = { 90, 0, 0 } }),
        s.cutout({
            { -0.03, -0.32 }, { 0.07, -0.32 }, { 0.07, 0.24 }, { 0.36, 0.06 }, { 0.34, 0.28 },
            { 0.07, 0.5 }, { -0.03, 0.5 },
        }, 0, nil, WHITE),
    })
end

local function heart()
    return flat({
        { 0, -0.45 }, { 0.44, 0.02 }, { 0.48, 0.26 }, { 0.32, 0.42 }, { 0.13, 0.41 }, { 0, 0.26 },
        { -0.13, 0.41 }, { -0.32, 0.42 }, { -0.48, 0.26 }, { -0.44, 0.02 },
    })
end

local function basketball()
    local seam = s.lathe({ { 0.53, -0.025 }, { 0.53, 0.025 } }, nil, c.walnut, { sides = 10 })
    return {
        s.sphere(0.5, nil, c.orange, { sides = 10, rings = 6 }),
        seam,
        s.group({ rotation = { 90, 0, 0 } }, seam),
    }
end

local TOWARDS_VIEWER = { -90, 0, 0 }
local parts = {
    Puff = s.sphere(0.5, nil, WHITE, { sides = 8, rings = 5 }),
    Dot = s.disc(0.5, nil, WHITE, { sides = 10, rotation = TOWARDS_VIEWER }),
    Ring = s.ring({ 0.5, 0.42 }, nil, WHITE, { sides = 20, rotation = TOWARDS_VIEWER }),
    Ripple = s.ring({ 0.5, 0.44 }, nil, WHITE, { sides = 20 }),
    Bubble = {
        s.disc(0.46, nil, "#FFFFFF60", { sides = 10, rotation = TOWARDS_VIEWER }),
        s.ring({ 0.5, 0.42 }, { 0, 0, -0.01 }, WHITE, { sides = 10, rotation = TOWARDS_VIEWER }),
    },
    Drop = flat({ { 0, 0.7 }, { 0.24, -0.25 }, { 0, -0.5 }, { -0.24, -0.25 } }),
    Sparkle = flat(star_outline(4, 0.14)),
    Star = flat(star_outline(5, 0.23)),
    Bolt = flat({
        { 0.2, 0.55 }, { -0.32, -0.08 }, { -0.03, -0.08 }, { -0.2, -0.55 }, { 0.32, 0.12 },
        { 0.03, 0.12 },
    }),
    Confetti = both_faces(s.panel({ 1, 0.55 }, nil, WHITE)),
    Heart = heart(),
    Note = note(),
    Coin = coin(),
    Banknote = banknote(),
    Diamond = diamond(),
    Card = card(),
    Basketball = basketball(),
}

local models = {}
for name, part in pairs(parts) do
    models["Models/FX/" .. name] = s.model(s.group({ solid = true }, part))
end
return models
