-- The ten kinds of rubbish that gather on bedroom floors.
local s, c = require("lib.shapes"), require("lib.palette")

local function crumpled(radius, at, color)
    return s.sphere(radius, at, color,
        { sides = 5, rings = 3, smooth = false, rotation = { 25, 0, 40 } })
end

local function stain(radius, at, color)
    return s.disc(radius, at, color, { sides = 7, scale = { 1.3, 1, 1 } })
end

local function on_its_side(height, turn, part)
    return s.move({ 0, height, 0 }, part, { 90, turn, 0 })
end

local paper = {
    crumpled(0.55, { 0, 0.5, 0 }, c.white), crumpled(0.4, { 1, 0.4, -0.4 }, c.sky),
    s.quad({ 1.1, 1.5 }, { -0.8, 0.1, -0.6 }, c.white, { rotation = 25 }),
}

local banana_skin = {
    s.cone({ 0.3, 1 }, nil, c.yellow, { sides = 4 }),
    s.around(4, s.wedge({ 0.5, 0.45, 1.2 }, { 0, 0.08, 0.7 }, c.yellow)),
    s.rod(0.08, { 0, 0.8, 0 }, { 0.1, 1.25, 0 }, c.walnut),
}

local can = {
    stain(0.7, { 0.7, 0.1, 0.9 }, c.brown),
    on_its_side(0.45, 40, {
        s.cylinder({ 0.4, 1.2 }, { 0, -0.6, 0 }, c.red, { sides = 6 }),
        s.cylinder({ 0.42, 0.3 }, { 0, -0.15, 0 }, c.white, { sides = 6 }),
    }),
}

local bottle = on_its_side(0.45, 110, s.lathe(
    { { 0, -0.9 }, { 0.38, -0.9 }, { 0.38, 0.3 }, { 0.15, 0.7 }, { 0.17, 1.1 }, { 0, 1.1 } },
    nil, c.green, { sides = 6 }))

local noodle_cup = {
    s.cylinder({ 0.5, 1 }, nil, c.orange, { top = 0.7 }),
    s.disc(0.58, { 0, 1.03, 0 }, c.butter),
    s.mirror(s.rod(0.05, { 0.1, 0.9, 0 }, { 0.25, 1.9, 0.5 }, c.dark_wood)),
}

local socks = s.row(2, { 1.2, 0, 0.4 }, function(index)
    local sock = { { 0, -0.7 }, { 1, -0.7 }, { 1, -0.2 }, { 0.5, -0.1 }, { 0.5, 1 }, { 0, 1 } }
    return s.move(nil, {
        s.prism(sock, 0.22, nil, c.blue), s.box({ 0.54, 0.25, 0.3 }, { 0.25, 0, 0.9 }, c.white),
    }, index * 130)
end)

local pizza_box = s.move(nil, {
    s.box({ 1.9, 0.3, 1.9 }, nil, c.cardboard),
    s.box({ 1.9, 1.7, 0.08 }, { 0, 0.3, 0.95 }, c.cardboard, { rotation = { 25, 0, 0 } }),
    s.prism({ { 0, -0.7 }, { 0.6, 0.6 }, { -0.6, 0.6 } }, 0.12, { 0, 0.3, 0 }, c.orange),
}, -20)

local apple_core = {
    s.lathe({ { 0.5, 0.3 }, { 0.2, 0.7 }, { 0.5, 1.1 } }, nil, c.cream, { sides = 6 }),
    s.cylinder({ 0.35, 0.3 }, nil, c.red, { top = 0.55, sides = 6 }),
    s.dome({ 0.55, 0.35, 0.55 }, { 0, 1.1, 0 }, c.red, { sides = 6 }),
}

local bin_bag = {
    crumpled({ 0.95, 0.85, 0.95 }, { 0, 0.7, 0 }, c.charcoal),
    s.cylinder({ 0.1, 0.5 }, { 0, 1.4, 0 }, c.charcoal, { top = 0.45, sides = 4 }),
}

local crisps = {
    s.box({ 1.2, 0.4, 1.6 }, nil, c.purple, { bevel = 0.18, rotation = 30 }),
    s.disc(0.35, { 0, 0.43, 0 }, c.yellow),
    stain(0.22, { 0.9, 0.1, -1 }, c.gold), stain(0.2, { 0.1, 0.1, -1.4 }, c.gold),
}

return {
    paper, banana_skin, can, bottle, noodle_cup, socks, pizza_box, apple_core, bin_bag, crisps,
}
