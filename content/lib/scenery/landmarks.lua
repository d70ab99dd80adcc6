-- The set pieces of a campus, each centred on its own origin.
local area, flat = require("lib.area"), require("lib.flat")
local s, c = require("lib.shapes"), require("lib.palette")
local plants, street = require("lib.scenery.plants"), require("lib.scenery.street")

local landmarks = {}

-- Flat things lie this far above the lawn that they stand on, and their paint above that.
local MAT, PAINT = 0.06, 0.1

landmarks.GATE = { width = 26, passage = 15, name_at = { 0, 11.1, -1.45 } }

-- Its front is towards -z.
function landmarks.gate(theme)
    local half = landmarks.GATE.passage / 2
    local pillar = {
        s.box({ 4.2, 1.4, 4.2 }, nil, c.cream, { bevel = 0.3 }),
        s.box({ 3.4, 11.6, 3.4 }, { 0, 1.4, 0 }, theme.masonry),
        s.row(2, { 0, 3.6, 0 }, s.box({ 3.6, 0.4, 3.6 }, { 0, 6.4, 0 }, c.cream)),
        s.box({ 4.2, 0.6, 4.2 }, { 0, 13, 0 }, c.cream),
        s.box({ 5, 3, 5 }, { 0, 13.6, 0 }, theme.roof, { taper = 0.05 }),
        s.sphere(0.5, { 0, 16.8, 0 }, c.gold, { sides = 6, rings = 3 }),
        s.box({ 0.9, 1.3, 0.9 }, { 0, 5.7, -2.1 }, c.lamp, { taper = 1.3, glow = true }),
        s.box({ 2.6, 4.6, 1.6 }, { 2.8, 0, 0 }, theme.masonry),
        s.box({ 3, 0.5, 2 }, { 2.8, 4.6, 0 }, c.cream),
    }
    local leaf = {
        s.row(2, { 0, 2.6, 0 }, s.box({ 0.25, 0.25, 6 }, { 0, 2.2, 0 }, theme.railing)),
        s.row(6, { 0, 0, 1.1 }, function(index)
            return s.rod(0.12, { 0, 0.3, 0 }, { 0, 3.9 + index * 0.25, 0 }, theme.railing)
        end),
    }
    local arch = {
        { -half, 7 }, { 2.5 - half, 8.7 }, { half - 2.5, 8.7 }, { half, 7 }, { half, 13.4 },
        { 3, 13.4 }, { 0, 15.4 }, { -3, 13.4 }, { -half, 13.4 },
    }
    return {
        s.mirror({ s.move({ half + 1.7, 0, 0 }, pillar), s.move({ half + 0.2, 0, 4.8 }, leaf) }),
        s.cutout(arch, 2, nil, c.cream),
        s.box({ half * 2 - 0.2, 3.8, 0.2 }, { 0, 9.2, -1.1 }, c.gold),
        s.box({ half * 2 - 0.8, 3.2, 0.2 }, { 0, 9.5, -1.25 }, c.shade(theme.roof, 0.3)),
        s.sphere({ 0.7, 0.7, 0.3 }, { 0, 14, -1 }, c.gold, { sides = 6, rings = 3 }),
    }
end

local function basin(radius)
    local rim = { { radius, 0 }, { radius, 1.3 }, { radius - 0.9, 1.3 }, { radius - 0.9, 0.8 } }
    return {
        s.lathe(rim, nil, c.white, { sides = 16, smooth = false }),
        s.disc(radius - 0.8, { 0, 0.9, 0 }, c.water, { sides = 16 }),
        s.ring({ radius * 0.66, radius * 0.6 }, { 0, 0.93, 0 }, c.tint(c.water, 0.5),
            { sides = 16 }),
    }
end

local function jets(count, radius, from, to)
    local spray = c.tint(c.water, 0.55)
    local crest = { 0, from + 0.2, radius + 0.7 }
    local bend = { 0, (from + to) / 2 + 0.4, radius + 1.4 }
    return s.around(count, {
        s.rod(0.16, { 0, from, radius }, crest, spray), s.rod(0.18, crest, bend, spray),
        s.rod(0.2, bend, { 0, to, radius + 1.7 }, spray),
    })
end

function landmarks.fountain()
    local function bowl(radius, y)
        local profile = {
            { radius * 0.4, 0 }, { radius * 0.22, 1.6 }, { radius, 2.6 }, { radius, 2.9 },
            { radius - 0.35, 2.9 },
        }
        return {
            s.lathe(profile, { 0, y, 0 }, c.cream, { sides = 10 }),
            s.disc(radius - 0.3, { 0, y + 2.85, 0 }, c.water, { sides = 10 }),
        }
    end
    return {
        basin(7), bowl(3.2, 0.8), bowl(1.7, 3.6), jets(8, 2.9, 3.7, 0.9),
        s.cone({ 0.4, 1.6 }, { 0, 6.4, 0 }, c.tint(c.water, 0.6)),
    }
end

-- The cooking school's fountain: a tiered cake under a chef's hat.
function landmarks.cake_fountain()
    local function tier(radius, y, color)
        return {
            s.cylinder({ radius, 1.7 }, { 0, y, 0 }, color, { sides = 12 }),
            s.cylinder({ radius + 0.15, 0.5 }, { 0, y + 1.5, 0 }, c.white, { sides = 12 }),
            s.around(7, s.dome(0.42, { 0, y + 2, radius - 0.45 }, c.red, { sides = 5 })),
        }
    end
    return {
        basin(7), tier(3.7, 0.9, c.pink), tier(2.6, 2.9, c.butter), jets(6, 3.7, 2.3, 0.9),
        s.cylinder({ 1.3, 2.4 }, { 0, 4.9, 0 }, c.white, { sides = 10 }),
        s.cylinder({ 1.36, 0.5 }, { 0, 5.2, 0 }, c.red, { sides = 10 }),
        s.around(5, s.sphere(1.15, { 0, 7.8, 1.05 }, c.white, { sides = 6 })),
    }
end

-- A gilded mortarboard on a pile of books.
function landmarks.statue()
    local covers = { c.coral, c.teal, c.indigo }
    return {
        s.box({ 6, 0.8, 6 }, nil, c.stone, { bevel = 0.2 }),
        s.box({ 4.4, 2, 4.4 }, { 0, 0.8, 0 }, c.cream),
        s.row(3, { 0, 1, 0 }, function(index)
            return s.move({ 0, 3.8, 0 }, {
                s.box({ 4, 1, 2.9 }, nil, covers[index]),
                s.box({ 3.9, 0.6, 2.9 }, { 0.1, 0.2, -0.06 }, c.white),
            }, index * 22 - 30)
        end),
        s.cylinder({ 1.2, 1 }, { 0, 5.8, 0 }, c.brass),
        s.box({ 3.8, 0.25, 3.8 }, { 0, 6.8, 0 }, c.gold, { rotation = { -6, 20, 0 } }),
        s.rod(0.14, { 1.6, 6.9, -1.4 }, { 1.6, 5.5, -1.4 }, c.red),
    }
end

function landmarks.running_track()
    local function oval(inset, y, color)
        local depth = 32 - inset * 2
        return s.box({ 70 - inset * 2, 0, depth }, { 0, y, 0 }, color,
            { round = depth / 2, sides = 6 })
    end
    local lanes = {}
    for lane = 0, 2 do
        local y = MAT + lane * 0.04
        lanes[lane + 1] = { oval(lane * 2, y, c.white), oval(lane * 2 + 0.25, y + 0.02, c.coral) }
    end
    local pitch, paint = area.around(0, 0, 42, 16), MAT + 0.2
    local goal = {
        s.mirror(s.rod(0.17, { 21, 0, 3 }, { 21, 3.8, 3 }, c.white), "z"),
        s.rod(0.17, { 21, 3.8, -3 }, { 21, 3.8, 3 }, c.white),
        s.wedge({ 6, 3.7, 2.6 }, { 22.3, 0, 0 }, c.alpha(c.white, 0.4), { rotation = 90 }),
        flat.outline({ 15, -4.5, 21, 4.5 }, paint, 0.25, c.white),
    }
    return {
        lanes, oval(6, MAT + 0.12, c.white), oval(6.25, MAT + 0.14, c.leaf),
        flat.tiles(pitch, MAT + 0.17, 4.2, 100, function(column)
            return column % 2 == 0 and c.tint(c.leaf, 0.12)
        end),
        flat.outline(pitch, paint, 0.25, c.white), s.quad({ 0.25, 16 }, { 0, paint, 0 }, c.white),
        s.ring({ 3, 2.75 }, { 0, paint, 0 }, c.white, { sides = 14 }),
        s.mirror(goal),
        s.sphere(0.6, { 5, 0.85, -2 }, c.white, { sides = 6 }),
    }
end

function landmarks.basketball_court()
    local lines = PAINT + 0.04
    local half = {
        flat.fill({ 10, -3, 17, 3 }, PAINT, c.orange),
        flat.outline({ 10, -3, 17, 3 }, lines, 0.25, c.white),
        s.ring({ 8.6, 8.35 }, { 15, lines, 0 }, c.white, { arc = 180, rotation = -90 }),
        s.rod(0.25, { 18.4, 0, 0 }, { 17.4, 7.4, 0 }, c.indigo),
        s.box({ 0.25, 2.8, 4.2 }, { 17.1, 6.2, 0 }, c.white),
        s.box({ 0.3, 1.1, 1.5 }, { 17.1, 6.7, 0 }, c.coral),
        s.ring({ 0.85, 0.65, 0.15 }, { 16.1, 6.7, 0 }, c.red),
    }
    return {
        s.quad({ 40, 24 }, { 0, MAT, 0 }, c.teal),
        s.quad({ 34, 19 }, { 0, MAT + 0.02, 0 }, c.tint(c.blue, 0.15)),
        flat.outline(area.around(0, 0, 34, 19), lines, 0.25, c.white),
        s.quad({ 0.25, 19 }, { 0, lines, 0 }, c.white),
        s.ring({ 3, 2.75 }, { 0, lines, 0 }, c.white, { sides = 14 }),
        s.mirror(half),
        s.sphere(0.6, { -6, 0.7, -3 }, c.orange, { sides = 6 }),
    }
end

local function duck()
    return {
        s.dome({ 0.7, 0.8, 1 }, nil, c.white, { sides = 6 }),
        s.sphere(0.45, { 0, 1.1, 0.6 }, c.white, { sides = 5, rings = 3 }),
        s.box({ 0.3, 0.14, 0.45 }, { 0, 0.95, 1.1 }, c.orange),
    }
end

-- A family that paddles round the origin.
function landmarks.ducks()
    return s.row(4, { 0, 0, 0 }, function(index)
        local swimmer = s.move({ 0, 0, 4.4 }, duck(), 90, index == 1 and 1.2 or 0.7)
        return s.move(nil, swimmer, -27 * index)
    end)
end

function landmarks.pond()
    local function shore(scale)
        local outline = {}
        for index = 1, 22 do
            local angle = index * math.pi / 11
            local reach = scale * (1 + 0.13 * math.sin(angle * 3) + 0.07 * math.cos(angle * 2))
            outline[index] = { 19 * reach * math.cos(angle), 11 * reach * math.sin(angle) }
        end
        return outline
    end
    local lily = {
        s.disc(1.1, nil, c.leaf, { sides = 6 }), s.cone({ 0.45, 0.5 }, nil, c.pink, { sides = 5 }),
    }
    return {
        s.polygon(shore(1.1), { 0, MAT, 0 }, c.sand),
        s.polygon(shore(1), { 0, PAINT, 0 }, c.tint(c.water, 0.25)),
        s.polygon(shore(0.8), { 0, PAINT + 0.03, 0 }, c.water),
        s.move({ -9, 0.2, 2 }, lily), s.move({ -6, 0.2, 4.5 }, lily),
        s.move({ 11, 0.2, 3 }, lily),
        s.row(6, { 0, 0, 1.25 }, s.box({ 4.4, 0.3, 1.1 }, { 6, 0.5, -9 }, c.wood)),
        s.move({ -18, 0, 6 }, plants.rocks()), s.move({ 17, 0, 9 }, plants.rocks(), 90),
    }
end

function landmarks.gazebo(theme)
    return {
        s.cylinder({ 5.6, 0.7 }, nil, c.cream, { sides = 6, smooth = false }),
        s.around(6, s.rod(0.3, { 0, 0.7, 4.6 }, { 0, 7, 4.6 }, c.white)),
        s.lathe({ { 6.6, 6.8 }, { 2.6, 8.6 }, { 0, 11.4 } }, nil, theme.roof,
            { sides = 6, smooth = false }),
        s.sphere(0.5, { 0, 11.5, 0 }, c.gold, { sides = 6, rings = 3 }),
        s.cylinder({ 1.6, 2 }, { 0, 0.7, 0 }, c.wood),
    }
end

function landmarks.greenhouse()
    local pane = c.mix(c.window, c.mint, 0.4)
    local function section(grow)
        local x = 5.5 + grow
        return { { -x, 0 }, { x, 0 }, { x, 5 + grow }, { 0, 8.4 + grow }, { -x, 5 + grow } }
    end
    return {
        s.box({ 18.6, 1.4, 11.6 }, nil, c.brick),
        s.cutout(section(0), 18, nil, pane, { rotation = 90 }),
        s.row(6, { 3.5, 0, 0 }, s.cutout(section(0.12), 0.3, nil, c.white, { rotation = 90 })),
        s.box({ 18.4, 0.3, 0.5 }, { 0, 8.35, 0 }, c.white),
        s.box({ 0.8, 4.8, 3 }, { 9.1, 0, 0 }, c.white),
    }
end

function landmarks.pizza_oven()
    return {
        s.box({ 6.4, 2, 6.4 }, nil, c.stone),
        s.dome(2.9, { 0, 2, 0 }, c.terracotta, { sides = 10, rings = 3 }),
        s.box({ 2.8, 2, 1.2 }, { 0, 2, 2.4 }, c.brick, { bevel = 0.4 }),
        s.panel({ 1.7, 1.2 }, { 0, 2.1, 3.03 }, c.flame, { glow = true }),
        s.cylinder({ 0.55, 2.6 }, { 0, 4, -0.8 }, c.brick, { sides = 6 }),
    }
end

-- The graduates stand at the origin and in rows towards -z, and look that way too.
landmarks.GRADUATION_LAWN = { -9, -30, 9, 3 }
landmarks.GRADUATION_BANNER_AT = { 0, 5.8, 5 }

function landmarks.graduation_lawn(theme)
    local ground = landmarks.GRADUATION_LAWN
    local flowers = { c.pink, c.white, c.rose, c.butter }
    local backdrop, arch = {}, {}
    for index = 1, 17 do
        local angle = (index - 1) * math.pi / 16
        local x, y = 10.6 * math.cos(angle), 11.5 * math.sin(angle)
        backdrop[index] = { x, y }
        arch[index] = s.sphere(1.25, { x, y + 0.6, 5.2 }, flowers[index % #flowers + 1],
            { sides = 6, rings = 3 })
    end
    return {
        flat.fill(area.grown(ground, 3), MAT, c.tint(c.grass, 0.2)),
        flat.outline(area.grown(ground, 3), PAINT, 0.5, c.white),
        flat.fill({ -8, -12, 8, 3 }, PAINT, c.gold),
        flat.fill({ -7.6, -11.6, 7.6, 3 }, PAINT + 0.03, c.red),
        flat.fill({ -2.5, ground[2] + 1.7, 2.5, -11.6 }, PAINT + 0.03, c.red),
        s.cutout(backdrop, 0.6, { 0, 0, 5.4 }, theme.roof),
        arch,
        s.mirror({
            s.move({ 10.5, 0, -12 }, street.balloons()),
            s.row(3, { 0, 0, 6 }, s.move({ 10.5, 0, -24 }, plants.potted(c.white))),
        }),
    }
end

return landmarks
