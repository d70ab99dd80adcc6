-- What shows the player where to tap: the plot of an unbought building, the bare floor and the plus
-- of an unbought room, money piles, and the tip over a place that lacks staff.
local area, flat = require("lib.area"), require("lib.flat")
local s, c = require("lib.shapes"), require("lib.palette")

local markers = {}

local BUY_GREEN = "#00C763"

local function bricks()
    local course = s.box({ 3.6, 0.8, 2.4 }, nil, c.brick)
    return {
        s.box({ 4.4, 0.4, 3.2 }, nil, c.pale_wood),
        s.move({ 0, 0.4, 0 }, course), s.move({ 0.1, 1.2, 0 }, course, 6),
        s.box({ 1.7, 0.8, 2.2 }, { -0.7, 2, 0 }, c.terracotta),
    }
end

local function timber()
    return {
        s.mirror(s.box({ 0.6, 0.4, 3.6 }, { 2.4, 0, 0 }, c.dark_wood)),
        s.row(3, { 0, 0, 1.1 }, s.box({ 8, 0.5, 0.95 }, { 0, 0.4, 0 }, c.wood)),
        s.row(2, { 0, 0, 1.1 }, s.box({ 8, 0.5, 0.95 }, { 0.4, 0.9, 0 }, c.pale_wood)),
    }
end

local function sand_heap()
    return {
        s.cone({ 2.6, 2.4 }, nil, c.butter, { sides = 7, smooth = false }),
        s.rod(0.1, { 0.8, 1, -0.6 }, { 1.8, 4, -1.2 }, c.dark_wood),
    }
end

local function traffic_cone()
    return {
        s.box({ 1.5, 0.2, 1.5 }, nil, c.orange),
        s.cone({ 0.62, 2.1 }, { 0, 0.2, 0 }, c.orange, { sides = 6 }),
        s.lathe({ { 0.44, 0.95 }, { 0.3, 1.4 } }, nil, c.white, { sides = 6 }),
    }
end

-- A peg at each corner, and a tape between them.
local function taped_off(a, color)
    local x, z = area.center(a)
    local corner, east, north = { a[3] - x, 1.5, a[4] - z }, a[3] - x, a[4] - z
    return s.move({ x, 0, z }, {
        s.mirror(s.box({ 0.5, 2.3, 0.5 }, { east, -0.1, north }, c.white), "xz"),
        s.mirror(s.rod(0.13, { -east, 1.5, north }, corner, color), "z"),
        s.mirror(s.rod(0.13, { east, 1.5, -north }, corner, color)),
    })
end

local function supplies(number)
    return ({ bricks, timber, sand_heap })[number % 3 + 1]()
end

-- A pegged-out lawn, with each room's foundation dug and materials waiting.
function markers.plot(plan, style, grass)
    local y, step, earth = flat.LEVEL.plot, flat.STEP, c.mix(c.sand, c.brown, 0.22)
    local parts = {
        flat.fill(plan.slab, y, c.mix(grass, c.sand, 0.4)),
        flat.dashed_outline(area.grown(plan.slab, -0.8), y + step, 0.7, 3, c.white),
    }
    for index, placed in ipairs(plan.rooms) do
        local floor = area.grown(placed.floor, -1)
        local width, depth = area.size(floor)
        local function within(east, north)
            return { floor[1] + width * east, y, floor[2] + depth * north }
        end
        parts[#parts + 1] = {
            flat.block(floor, y + step, 0, earth, { round = 2, sides = 2 }),
            taped_off(area.grown(floor, -1.2), style.trim),
            s.move(within(0.3, 0.3), supplies(index)),
            s.move(within(0.74, 0.5), supplies(index + 1), 90),
            s.move(within(0.66, 0.2), traffic_cone()),
        }
    end
    return parts
end

-- Centred, and facing +z.
local function plus_badge(radius)
    local upright = { rotation = { 90, 0, 0 }, sides = 20 }
    local arm = s.panel({ radius * 1.1, radius * 0.32 }, { 0, -radius * 0.16, 0.12 }, c.white)
    return s.glow({
        s.disc(radius * 1.16, { 0, -radius * 0.1, -0.04 }, c.shade(BUY_GREEN, 0.35), upright),
        s.disc(radius * 1.16, nil, c.white, upright),
        s.disc(radius, { 0, 0, 0.06 }, BUY_GREEN, upright),
        arm, s.move(nil, arm, { 0, 0, 90 }),
    })
end

function markers.plus()
    return plus_badge(2.5)
end

markers.PLOT_NAME_HEIGHT = 6.6

-- The hoarding that a plot's name is written on. It faces +z.
function markers.plot_sign(style)
    local function board(width, height, z, color)
        return s.box({ width, 0.4, height }, { 0, markers.PLOT_NAME_HEIGHT, z }, color,
            { rotation = { 90, 0, 0 }, round = 1.2, sides = 3 })
    end
    return {
        s.mirror(s.box({ 0.8, 5, 0.6 }, { 5.6, 0, -0.9 }, c.dark_wood)),
        board(18, 7.4, -0.6, style.trim),
        s.glow(board(16.6, 6, -0.5, c.white)),
        s.move({ 8.2, markers.PLOT_NAME_HEIGHT + 3.4, 0.1 }, plus_badge(1.7)),
    }
end

local function decorators_kit()
    local side = {
        s.mirror(s.rod(0.13, { 0.9, 0, 1.3 }, { 0.7, 4.4, 0 }, c.orange)),
        s.row(3, { 0, 1.1, -0.33 }, s.box({ 1.6, 0.15, 0.4 }, { 0, 2.2, 0.65 }, c.steel)),
    }
    local function tin(x, z, paint)
        return {
            s.cylinder({ 0.6, 1.1 }, { x, 0, z }, c.steel), s.disc(0.5, { x, 1.13, z }, paint),
        }
    end
    return { s.mirror(side, "z"), tin(-2.6, -0.6, c.coral), tin(-1.8, -2, c.teal) }
end

function markers.bare_floor(floor)
    local y = flat.LEVEL.floor
    return {
        flat.fill(floor, y, c.mix(c.sand, c.brown, 0.16)),
        flat.dashed_outline(area.grown(floor, -0.8), y + flat.STEP, 0.4, 1.8, c.white),
        s.move({ floor[1] + 5.5, y, floor[2] + 5 }, timber(), nil, 0.8),
        s.move({ floor[3] - 4, y, floor[4] - 4 }, decorators_kit()),
        s.move({ floor[3] - 3, y, floor[2] + 3 }, traffic_cone()),
    }
end

-- A speech bubble with its point at the origin, facing +z. The words go right of its mark.
function markers.tip()
    local function bubble(width, height, z, color)
        return s.box({ width, 0, height }, { 0, 2.8, z }, color,
            { rotation = { 90, 0, 0 }, round = height * 0.45, sides = 4 })
    end
    return s.glow({
        bubble(11.4, 3.8, 0, c.white), bubble(10.9, 3.3, 0.05, c.red),
        s.cutout({ { 0, 0 }, { 0.9, 1.1 }, { -0.9, 1.1 } }, 0, nil, c.white),
        s.disc(0.5, { 4, 3.3, 0.1 }, c.white, { rotation = { 90, 0, 0 } }),
        s.cutout({ { -0.9, 0 }, { 0.9, 0 }, { 0.6, 0.9 }, { -0.6, 0.9 } }, 0, { 4, 1.8, 0.1 },
            c.white),
    })
end

-- A sack, notes and coins on a pale pad, so that it is not taken for a bush. It faces +z.
function markers.money_pile()
    local bundle = {
        s.box({ 2.6, 0.7, 1.4 }, nil, "#4FC271"), s.box({ 0.7, 0.75, 1.46 }, nil, c.white),
    }
    local function coins(height, x, z)
        return s.cylinder({ 0.7, height }, { x, 0, z }, c.gold)
    end
    local sack = {
        { 1.3, 0 }, { 2, 0.8 }, { 2, 2 }, { 1.3, 3.1 }, { 0.55, 3.7 }, { 1.15, 4.6 }, { 0, 4.3 },
    }
    local yuan = {
        s.panel({ 0.22, 0.8 }, { 0, -0.75, 0 }, c.wine),
        s.mirror(s.panel({ 0.22, 0.8 }, nil, c.wine, { rotation = { 0, 0, 35 } })),
        s.row(2, { 0, 0.36, 0 }, s.panel({ 1, 0.16 }, { 0, -0.25, 0 }, c.wine)),
    }
    return {
        s.cylinder({ 4, 0.3 }, { 0, -0.3, 0 }, c.cream, { sides = 14 }),
        s.ring({ 4, 3.6 }, { 0, 0.03, 0 }, c.gold, { sides = 14 }),
        s.lathe(sack, { 0, 0, -0.8 }, c.gold, { sides = 10 }),
        s.cylinder({ 0.7, 0.35 }, { 0, 3.5, -0.8 }, c.red),
        s.move({ 0, 2, 1.32 }, {
            s.disc(1.05, { 0, 0, -0.03 }, c.butter, { rotation = { 90, 0, 0 }, sides = 12 }), yuan,
        }, { -14, 0, 0 }),
        s.move({ 2.2, 0, 1.1 }, bundle, 55), s.move({ 2.2, 0.72, 1 }, bundle, 80),
        coins(1.3, -2.5, 0.6), coins(0.7, -1.6, 1.9), coins(0.25, 0, 2.6),
    }
end

return markers
