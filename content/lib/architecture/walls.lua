-- Walls and what is set in them. A wall runs along x from `from` to `to`; the face that the camera
-- sees lies at z = 0 and looks towards -z, and its thickness is behind that.
local area, flat = require("lib.area"), require("lib.flat")
local s, c = require("lib.shapes"), require("lib.palette")

local walls = { HEIGHT = 7.2, LOW_HEIGHT = 1.5, THICKNESS = 0.5 }

local FOOT = flat.LEVEL.lawn
local WINDOW_WIDTH, WINDOW_PITCH, SILL = 3.4, 6, 3.1

-- Lies on the face; each `layer` is a little further out.
local function facing(from, to, bottom, top, layer, color)
    local at = { (from + to) / 2, bottom, -0.02 * layer }
    return s.panel({ to - from, top - bottom }, at, color, { rotation = 180 })
end

local function window(x, style)
    local left, right, top = x - WINDOW_WIDTH / 2, x + WINDOW_WIDTH / 2, SILL + 3.1
    local glint = { { -1.1, 0 }, { -0.5, 0 }, { 0.9, 2.6 }, { 0.3, 2.6 } }
    return {
        facing(left, right, SILL, top, 1, style.frame),
        facing(left + 0.25, right - 0.25, SILL + 0.25, top - 0.25, 2, c.sky),
        s.detail({
            s.cutout(glint, 0, { x, SILL + 0.25, -0.06 }, c.tint(c.sky, 0.5), { rotation = 180 }),
            facing(x - 0.08, x + 0.08, SILL, top, 4, style.frame),
            facing(left, right, top - 1.15, top - 1, 4, style.frame),
            s.box({ WINDOW_WIDTH + 0.5, 0.2, 0.35 }, { x, SILL - 0.2, -0.17 }, style.frame),
        }),
    }
end

-- As many windows as fit, clear of the stretches that are `taken`.
function walls.windows(from, to, taken, style)
    local windows = {}
    for _, free in ipairs(area.stretches(from + 0.5, to - 0.5, taken)) do
        local length = free[2] - free[1]
        local count = math.floor((length + WINDOW_PITCH - WINDOW_WIDTH - 0.8) / WINDOW_PITCH)
        for index = 1, count do
            windows[#windows + 1] = window(free[1] + length * (index - 0.5) / count, style)
        end
    end
    return windows
end

function walls.tall(from, to, style)
    local body = { from, 0, to, walls.THICKNESS }
    return {
        flat.block(body, FOOT, walls.HEIGHT - FOOT, style.wall),
        facing(from, to, 0, 2.3, 1, style.dado),
        s.detail({
            facing(from, to, 2.3, 2.55, 1, c.white),
            facing(from, to, 0, 0.4, 2, c.shade(style.dado, 0.2)),
        }),
    }
end

-- The top of a tall wall between rooms.
function walls.coping(from, to, style)
    return flat.block(area.grown({ from, 0, to, walls.THICKNESS }, 0.2), walls.HEIGHT, 0.35,
        style.trim)
end

-- The strip of tiled roof along the top of an outer wall.
function walls.eaves(from, to, style)
    local count = math.floor((to - from) / 2.4)
    local length, y = to - from, walls.HEIGHT
    local rib = s.wedge({ 0.45, 1.3, 2.2 }, { (from + to) / 2, y + 0.4, 0 },
        c.tint(style.trim, 0.2), { rotation = 180 })
    return {
        flat.block({ from, -1.1, to, 1.1 }, y, 0.3, c.white),
        s.wedge({ length, 1.3, 2.2 }, { (from + to) / 2, y + 0.3, 0 }, style.trim,
            { rotation = 180 }),
        flat.block({ from, 0.7, to, 1.3 }, y + 1.4, 0.4, c.shade(style.trim, 0.15)),
        s.detail(s.row(count, { length / count, 0, 0 }, rib)),
    }
end

-- A wall cut away to knee height.
function walls.low(from, to, style)
    local body = { from, 0, to, walls.THICKNESS }
    return {
        flat.block(body, FOOT, walls.LOW_HEIGHT - FOOT, style.wall),
        flat.block(area.grown(body, 0.12), walls.LOW_HEIGHT, 0.25, style.trim),
    }
end

-- The head of an opening in a tall wall.
function walls.archway(from, to, style)
    local half, spring, top = (to - from) / 2, 4.8, walls.HEIGHT
    local head = {
        { -half, spring }, { 1 - half, 6 }, { 0, 6.4 }, { half - 1, 6 }, { half, spring },
        { half, top }, { -half, top },
    }
    return s.cutout(head, walls.THICKNESS, { from + half, 0, walls.THICKNESS / 2 }, style.dado)
end

-- Takes a wall to the west side of something: x becomes z, and the face looks towards +x.
function walls.along_z(x, part)
    return s.move({ x, 0, 0 }, part, -90)
end

function walls.along_x(z, part)
    return s.move({ 0, 0, z }, part)
end

return walls
