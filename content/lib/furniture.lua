-- What the items' models have in common, so that a room looks of a piece at every level.
--
-- Everything here stands on the origin and faces +z; place it with shapes.move. Small things are
-- already marked as detail. The numbers in brackets are triangles.
local s, c = require("lib.shapes"), require("lib.palette")
local finishes = require("lib.finishes")

local DELUXE = finishes.STANDARD

local furniture = { SEAT = 1.1, TOP = 2.1 }

-- `frame` is for legs and carcasses, `top` for work surfaces, `accent` for paint and fabric, `soft`
-- for a paler fabric, `metal` for handles and taps, `shell` for the casing of a machine.
local STYLES = {
    {
        frame = c.wood, top = c.pale_wood, accent = c.beige, soft = c.cream, metal = c.iron,
        shell = c.beige,
    },
    {
        frame = c.dark_wood, top = c.pale_wood, accent = c.green, soft = c.mint, metal = c.iron,
        shell = c.light_grey,
    },
    {
        frame = c.yellow, top = c.white, accent = c.blue, soft = c.sky, metal = c.steel,
        shell = c.white,
    },
    {
        frame = c.teal, top = c.white, accent = c.coral, soft = c.peach, metal = c.copper,
        shell = c.coral,
    },
    {
        frame = DELUXE.frame, top = c.cream, accent = DELUXE.accent, soft = DELUXE.soft,
        metal = c.gold, shell = DELUXE.shell,
    },
}

-- The colours of a level: bare wood, green, blue on yellow, coral on teal, and purple with gold.
function furniture.style(level)
    return STYLES[level]
end

local CHEERFUL = { c.coral, c.teal, c.yellow, c.blue, c.rose, c.green, c.purple, c.orange }

-- One bright colour after another, for books and goods.
function furniture.cheerful(number)
    return CHEERFUL[number % #CHEERFUL + 1]
end

-- Frames ------------------------------------------------------------------------------------------

-- Four legs under the corners of a top (32).
function furniture.legs(width, depth, height, color)
    local x, z = width / 2 - 0.2, depth / 2 - 0.2
    return s.mirror(s.rod(0.14, { x, 0, z }, { x, height, z }, color), "xz")
end

-- A table with its top at TOP: on legs, from level 3 on slab ends, at 5 edged with gold (40-60).
function furniture.table(level, width, depth)
    local style, under = STYLES[level], furniture.TOP - 0.22
    local slab = s.box({ 0.22, under, depth - 0.2 }, { width / 2 - 0.25, 0, 0 }, style.frame)
    local edging = level == 5 and style.metal or style.accent
    return {
        s.box({ width - 0.1, 0.22, depth - 0.1 }, { 0, under, 0 }, style.top),
        level <= 2 and furniture.legs(width, depth, under, style.frame) or s.mirror(slab),
        level >= 4 and s.box({ width, 0.2, depth }, { 0, under - 0.1, 0 }, edging),
    }
end

-- A closed counter with its top at TOP and `doors` panels on its front (20, and 4 a door).
function furniture.counter(level, width, depth, doors)
    local style, under = STYLES[level], furniture.TOP - 0.2
    local pitch, front = (width - 0.4) / doors, depth / 2 - 0.08
    return {
        s.box({ width - 0.2, under, depth - 0.2 }, { 0, 0, 0 }, style.frame),
        s.box({ width, 0.2, depth }, { 0, under, 0 }, style.top),
        s.row(doors, { pitch, 0, 0 }, {
            s.panel({ pitch - 0.2, under - 0.5 }, { 0, 0.3, front }, style.accent),
            s.detail(s.panel({ 0.45, 0.12 }, { 0, under - 0.55, front + 0.02 }, style.metal)),
        }),
    }
end

-- Open shelves. `goods(index)` gives what stands on each board, from the bottom (32, 10 a board).
function furniture.shelves(level, size, boards, goods)
    local style = STYLES[level]
    local width, height, depth = size[1], size[2], size[3]
    local parts = {
        s.mirror(s.box({ 0.2, height, depth }, { width / 2 - 0.1, 0, 0 }, style.frame)),
        s.box({ width - 0.4, height - 0.1, 0.1 }, { 0, 0, 0.05 - depth / 2 }, style.soft),
        s.box({ width + 0.06, 0.18, depth + 0.06 }, { 0, height, 0 }, style.frame),
    }
    for index = 1, boards do
        local y = 0.15 + (height - 0.15) * (index - 1) / boards
        table.insert(parts, s.box({ width - 0.4, 0.14, depth - 0.05 }, { 0, y, 0 }, style.top))
        table.insert(parts, s.move({ 0, y + 0.14, depth / 2 - 0.5 }, goods(index) or {}))
    end
    return parts
end

-- Seats -------------------------------------------------------------------------------------------

local function swivel_base(style)
    return {
        s.cone({ 0.65, 0.3 }, { 0, 0, 0 }, style.metal, { sides = 5 }),
        s.rod(0.12, { 0, 0.2, 0 }, { 0, 0.9, 0 }, style.metal),
    }
end

-- A seat for someone on the origin facing +z: a stool, a chair, a padded one, a swivel chair and an
-- armchair. The back stays low, since the camera often looks over it (40-80).
function furniture.chair(level)
    local style = STYLES[level]
    local padded = level >= 3
    local color = level == 1 and style.top or style.accent
    local thickness = padded and 0.3 or 0.18
    local under = furniture.SEAT - thickness
    local back = padded and s.box({ 1.4, 0.7 + level * 0.14, 0.22 }, { 0, 1, -0.68 }, color, {
        taper = { 0.8, 1 },
    })
    return {
        s.box({ 1.4, thickness, 1.3 }, { 0, under, 0 }, color),
        level >= 4 and s.detail(swivel_base(style))
            or s.detail(furniture.legs(1.35, 1.25, under, padded and style.metal or style.frame)),
        back or level == 2 and {
            s.box({ 1.4, 0.5, 0.14 }, { 0, 1.7, -0.68 }, color),
            s.detail(s.mirror(s.rod(0.09, { 0.5, 1, -0.66 }, { 0.5, 1.8, -0.66 }, style.frame))),
        },
        level == 5 and s.detail(s.mirror(s.box({ 0.18, 0.5, 1 }, { 0.76, 1, -0.15 }, style.metal))),
    }
end

-- A table at the back of a footprint 3.2 deep, with a chair facing it at each of `seats` (x).
function furniture.desk(level, width, seats)
    local parts = { s.move({ 0, 0, -0.8 }, furniture.table(level, width, 1.6)) }
    for _, x in ipairs(seats) do
        table.insert(parts, s.move({ x, 0, 0.8 }, furniture.chair(level), 180))
    end
    return parts
end

-- Screens -----------------------------------------------------------------------------------------

-- A lit picture of hills and a sun, for any screen (8).
function furniture.picture(width, height)
    local hills = { { -0.5, 0 }, { 0.5, 0 }, { 0.5, 0.3 }, { 0.2, 0.5 }, { -0.05, 0.25 },
        { -0.5, 0.55 } }
    return s.group({ glow = true, scale = { width, height, 1 } }, {
        s.panel({ 1, 1 }, { 0, 0, 0 }, c.screen),
        s.detail(s.cutout(hills, 0, { 0, 0, 0.02 }, c.green)),
        s.detail(s.panel({ 0.18 * height / width, 0.18 }, { 0.25, 0.68, 0.02 }, c.yellow)),
    })
end

-- A computer's screen: a tube up to level 2, then flat and ever wider (30).
function furniture.monitor(level)
    local style = STYLES[level]
    if level <= 2 then
        return {
            s.box({ 1.3, 1.15, 0.95 }, { 0, 0.1, 0 }, style.shell, { taper = { 0.95, 0.95 } }),
            s.move({ 0, 0.33, 0.49 }, furniture.picture(1, 0.75)),
        }
    end
    local width = 1.2 + level * 0.12
    return {
        s.detail(s.box({ 0.6, 0.4, 0.4 }, { 0, 0, 0 }, style.metal, { taper = 0.3 })),
        s.box({ width, 1.15, 0.12 }, { 0, 0.3, 0 }, level == 3 and c.charcoal or style.shell),
        s.move({ 0, 0.4, 0.08 }, furniture.picture(width - 0.2, 0.95)),
    }
end

-- (16)
function furniture.keyboard(level)
    local keys = level == 5 and c.pink or c.white
    return s.detail({
        s.box({ 1.2, 0.08, 0.42 }, { 0, 0, 0 }, level == 1 and c.grey or c.charcoal),
        s.row(2, { 0, 0, 0.18 }, s.quad({ 1.05, 0.12 }, { 0, 0.1, 0 }, keys)),
        s.quad({ 0.2, 0.3 }, { -0.9, 0.04, 0 }, c.charcoal),
    })
end

-- Small things ------------------------------------------------------------------------------------

-- Upright books filling a width, as a block with coloured spines (10, and 2 a book).
function furniture.books(width, variety)
    local count = math.max(2, math.floor(width / 0.36))
    return s.detail({
        s.box({ width, 0.66, 0.6 }, { 0, 0, 0 }, c.paper),
        s.row(count, { width / count, 0, 0 }, function(index)
            local size = { width / count, 0.68 + (index * 7 + variety) % 3 * 0.1 }
            return s.panel(size, { 0, 0, 0.32 }, furniture.cheerful(index * 3 + variety))
        end),
    })
end

-- Books lying on one another (10 each).
function furniture.book_pile(count)
    local books = {}
    for index = 1, count do
        local turn = { rotation = index % 2 * 14 - 7 }
        local at = { 0, (index - 1) * 0.17, 0 }
        books[index] = s.box({ 0.7, 0.17, 0.9 }, at, furniture.cheerful(index), turn)
    end
    return s.detail(books)
end

-- A row of packets or boxes of one size, in changing colours (10 each).
function furniture.packets(count, size, variety)
    return s.detail(s.row(count, { size[1] * 1.2, 0, 0 }, function(index)
        return s.box(size, { 0, 0, 0 }, furniture.cheerful(index + variety))
    end))
end

-- (12)
function furniture.bottle(color)
    local profile = { { 0.17, 0 }, { 0.17, 0.45 }, { 0, 0.75 } }
    return s.detail(s.lathe(profile, { 0, 0, 0 }, color, { sides = 4 }))
end

-- (13)
function furniture.mug(color)
    return s.detail(s.cylinder({ 0.19, 0.38 }, { 0, 0, 0 }, color, { sides = 5 }))
end

-- A sheet of paper (2).
function furniture.sheet(turn)
    return s.detail(s.quad({ 0.65, 0.85 }, { 0, 0.02, 0 }, c.white, { rotation = turn }))
end

-- A pot plant for a desk or a shelf (28).
function furniture.pot_plant(pot)
    return s.detail({
        s.cylinder({ 0.2, 0.4 }, { 0, 0, 0 }, pot, { top = 0.28, sides = 5 }),
        s.sphere({ 0.42, 0.4, 0.42 }, { 0, 0.7, 0 }, c.leaf, { sides = 5, rings = 3 }),
    })
end

-- (30)
function furniture.desk_lamp(level)
    local style = STYLES[level]
    return s.detail({
        s.cone({ 0.26, 0.18 }, { 0, 0, 0 }, style.metal, { sides = 5 }),
        s.rod(0.05, { 0, 0, 0 }, { 0, 0.8, 0 }, style.metal),
        s.cylinder({ 0.42, 0.45 }, { 0, 0.75, 0 }, c.lamp, { top = 0.22, sides = 6, glow = true }),
    })
end

-- An upright star, centred on the origin: the mark of a top level (8).
function furniture.star(radius, color)
    local outline = {}
    for index = 1, 10 do
        local reach, angle = index % 2 == 0 and radius or radius * 0.45, math.pi * index / 5
        outline[index] = { reach * math.sin(angle), reach * math.cos(angle) }
    end
    return s.cutout(outline, 0, { 0, 0, 0 }, color or c.gold)
end

-- An upright disc, centred on `at`: a dial, a knob, a porthole (`sides` - 2).
function furniture.dial(radius, at, color, sides)
    return s.disc(radius, at, color, { rotation = { 90, 0, 0 }, sides = sides })
end

-- A short drum lying along z with its back at `at`: a clock's case, a wheel (4 x `sides` - 4).
function furniture.drum(radius, depth, at, color, sides)
    return s.cylinder({ radius, depth }, at, color, { rotation = { 90, 0, 0 }, sides = sides })
end

return furniture
