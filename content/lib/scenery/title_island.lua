-- The school of the title picture: a hall with a clock tower, on an island in the sky. Its front is
-- towards +z. Pictures cast no shadows, so those on the lawn are painted.
local s, c = require("lib.shapes"), require("lib.palette")
local plants, street = require("lib.scenery.plants"), require("lib.scenery.street")

local WALL, TRIM, ROOF = c.tint(c.peach, 0.45), c.white, c.mix(c.red, c.coral, 0.35)
local LAWN = c.mix(c.grass, c.dark_grass, 0.4)
local FACING = { 90, 0, 0 }

local function arch(width, height)
    local outline, radius = { { -width / 2, 0 }, { width / 2, 0 } }, width / 2
    for step = 0, 8 do
        local angle = math.pi * step / 8
        table.insert(outline, { radius * math.cos(angle), height + radius * (math.sin(angle) - 1) })
    end
    return outline
end

local function window()
    return {
        s.cutout(arch(2.3, 3.5), 0.3, nil, TRIM),
        s.cutout(arch(1.7, 2.9), 0.4, { 0, 0.3, 0 }, c.mix(c.blue, c.sky, 0.45)),
        s.box({ 0.14, 2.9, 0.5 }, { 0, 0.3, 0 }, TRIM),
        s.box({ 1.7, 0.14, 0.5 }, { 0, 2.1, 0 }, TRIM),
        s.box({ 2.7, 0.25, 0.9 }, { 0, -0.1, 0 }, TRIM),
    }
end

local function storeys(count)
    return s.row(2, { 0, 5, 0 }, s.row(count, { 3.4, 0, 0 }, window()))
end

local function wing()
    return {
        s.box({ 12.4, 1.2, 10.4 }, nil, c.brick),
        s.box({ 12, 11.4, 10 }, nil, WALL),
        s.box({ 12.3, 0.35, 10.3 }, { 0, 6.1, 0 }, TRIM),
        s.box({ 13, 0.6, 11 }, { 0, 11.2, 0 }, TRIM),
        s.box({ 13.8, 4.2, 11.8 }, { 0, 11.8, 0 }, ROOF, { taper = { 0.72, 0.1 } }),
        s.box({ 1.4, 3.4, 1.4 }, { 3, 13.6, -1 }, c.brick),
        s.box({ 1.8, 0.4, 1.8 }, { 3, 17, -1 }, TRIM),
        s.move({ 0.2, 4.5, 5 }, storeys(3)),
        s.move({ 6, 4.5, 0 }, storeys(2), 90),
    }
end

local function clock()
    return {
        s.cylinder({ 2.5, 0.3 }, nil, c.gold, { sides = 24, rotation = FACING }),
        s.cylinder({ 2.05, 0.4 }, nil, c.white, { sides = 24, rotation = FACING }),
        s.box({ 0.28, 1.6, 0.2 }, { 0, -0.1, 0.5 }, c.navy),
        s.box({ 1.2, 0.3, 0.2 }, { -0.5, -0.15, 0.5 }, c.navy),
    }
end

local function tower()
    return {
        s.box({ 8.4, 1.2, 8.4 }, nil, c.brick),
        s.box({ 8, 21, 8 }, nil, c.tint(WALL, 0.45)),
        s.mirror(s.box({ 0.9, 21, 0.9 }, { 3.75, 0, 3.75 }, c.brick), "xz"),
        s.box({ 8.9, 0.5, 8.9 }, { 0, 13.6, 0 }, TRIM),
        s.box({ 9.4, 0.7, 9.4 }, { 0, 21, 0 }, TRIM),
        s.box({ 10.2, 7, 10.2 }, { 0, 21.7, 0 }, c.mix(c.indigo, c.blue, 0.35), { taper = 0.03 }),
        s.rod(0.14, { 0, 28, 0 }, { 0, 32.6, 0 }, TRIM),
        s.sphere(0.5, { 0, 28.8, 0 }, c.gold),
        s.cutout({ { 0, 0 }, { 3.8, 1.1 }, { 0, 2.2 } }, 0.1, { 0, 30.3, 0 }, c.red),
        s.around(4, s.move({ 0, 17.5, 4 }, clock())),
        s.move({ 0, 9, 4 }, s.row(2, { 2.9, 0, 0 }, window())),
        s.cutout(arch(5.2, 6.6), 0.6, { 0, 1, 4 }, TRIM),
        s.cutout(arch(4, 6), 0.8, { 0, 1, 4 }, c.indigo),
        s.mirror(s.sphere(0.22, { 0.45, 3.4, 4.5 }, c.gold)),
        s.box({ 7, 1, 2.4 }, { 0, 0, 5 }, c.paper),
        s.box({ 8.2, 0.5, 4.4 }, { 0, 0, 5.2 }, c.paper),
    }
end

local function ground()
    local rock = { { 0, -13 }, { 9, -11.5 }, { 17, -8 }, { 22.5, -4 }, { 24.4, -1.2 } }
    local turf = { { 24, -1.8 }, { 25.2, -1.4 }, { 25.2, -0.4 }, { 24.6, 0 }, { 0, 0 } }
    return {
        s.lathe(rock, nil, c.mix(c.brown, c.wood, 0.4), { sides = 13, smooth = false }),
        s.lathe(turf, nil, LAWN, { sides = 36, smooth = false }),
        s.quad({ 7, 22.4 }, { 0, 0.08, 13.1 }, TRIM),
        s.disc(7.6, { 0, 0.08, 13.5 }, TRIM, { sides = 24 }),
        s.quad({ 6, 22.4 }, { 0, 0.16, 13.1 }, c.sand),
        s.disc(7.1, { 0, 0.16, 13.5 }, c.sand, { sides = 24 }),
        s.ring({ 4.6, 4.1 }, { 0, 0.24, 13.5 }, c.peach, { sides = 24 }),
    }
end

local function tree(model, x, z, scale)
    local shade = s.disc(2.4, { 0.5, 0.04, 0.2 }, c.shade(LAWN, 0.14), { sides = 14 })
    return s.move({ x, 0, z }, { model, shade }, x * 20, scale)
end

local function garden()
    local cherry = plants.broadleaf(c.tint(c.pink, 0.1))
    return {
        tree(cherry, -20, 4.5, 1.3),
        tree(cherry, 20.5, 3, 1.15),
        tree(plants.broadleaf(c.leaf), -20, -7, 1.6),
        tree(plants.pine(c.dark_leaf), 20, -9, 1.5),
        tree(plants.poplar(c.leaf), -11, -16, 1.9),
        tree(plants.broadleaf(c.yellow), 12, -17, 1.9),
        tree(plants.bush(c.leaf, c.pink), -16.5, 14, 0.9),
        tree(plants.bush(c.leaf, c.white), 16, 15.5, 0.9),
        s.mirror({
            s.move({ 10, 0, 2.4 }, plants.flower_bed(10, 2.6)),
            s.move({ 5.4, 0, 21.4 }, street.lamp(c.navy), 0, 0.8),
            s.move({ 10, 0, 18.5 }, plants.wildflowers(c.yellow)),
            s.move({ 13.5, 0, 8 }, plants.wildflowers(c.coral)),
        }),
        s.move({ -10.4, 0, 11 }, street.bench(c.wood), 55),
        s.move({ 11.5, 0, 12 }, street.balloons()),
    }
end

return s.model({
    ground(),
    s.move({ 0, 0, -3 }, tower()),
    s.mirror(s.move({ 10, 0, -5 }, wing())),
    garden(),
})
