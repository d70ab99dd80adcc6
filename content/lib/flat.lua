-- Floors, paving and painted lines, laid over rectangles (lib/area.lua) at a height `y`.
local area, s, c = require("lib.area"), require("lib.shapes"), require("lib.palette")

local flat = {}

-- The height of each surface. People walk at 0; the rest lies just far enough below not to flicker.
flat.LEVEL = { lawn = -0.3, street = -0.23, path = -0.17, plot = -0.1, slab = -0.08, floor = -0.02 }
flat.STEP = 0.02

function flat.fill(a, y, color)
    local x, z = area.center(a)
    return s.quad({ area.size(a) }, { x, y, z }, color)
end

function flat.block(a, y, height, color, options)
    local x, z = area.center(a)
    local width, depth = area.size(a)
    return s.box({ width, height, depth }, { x, y, z }, color, options)
end

-- The four strips just inside the edge.
function flat.edges(a, width)
    return {
        { a[1], a[2], a[3], a[2] + width }, { a[1], a[4] - width, a[3], a[4] },
        { a[1], a[2], a[1] + width, a[4] }, { a[3] - width, a[2], a[3], a[4] },
    }
end

function flat.outline(a, y, width, color)
    local lines = {}
    for index, edge in ipairs(flat.edges(a, width)) do
        lines[index] = flat.fill(edge, y, color)
    end
    return lines
end

-- A broken line along the longer side of a strip.
function flat.dashes(strip, y, dash, color)
    local x, z = area.center(strip)
    local width, depth = area.size(strip)
    local length = math.max(width, depth)
    local count = math.max(2, math.floor(length / dash / 1.7))
    local step = (length - dash) / (count - 1)
    if width > depth then
        return s.row(count, { step, 0, 0 }, s.quad({ dash, depth }, { x, y, z }, color))
    end
    return s.row(count, { 0, 0, step }, s.quad({ width, dash }, { x, y, z }, color))
end

function flat.dashed_outline(a, y, width, dash, color)
    local lines = {}
    for index, edge in ipairs(flat.edges(a, width)) do
        lines[index] = flat.dashes(edge, y, dash, color)
    end
    return lines
end

-- The cells of a grid through the origin, cut to the area. `color_of(column, row)` may leave one
-- out. Areas that overlap therefore agree.
function flat.tiles(a, y, width, depth, color_of)
    local tiles = {}
    for column = math.floor(a[1] / width), math.ceil(a[3] / width) - 1 do
        for row = math.floor(a[2] / depth), math.ceil(a[4] / depth) - 1 do
            local color = color_of(column, row)
            local cell = { column * width, row * depth, (column + 1) * width, (row + 1) * depth }
            local tile = color and area.overlap(a, cell)
            tiles[#tiles + 1] = tile and flat.fill(tile, y, color) or nil
        end
    end
    return tiles
end

local patterns = {}

function patterns.chequer(a, y, color)
    local pale = c.tint(color, 0.38)
    return flat.tiles(a, y, 2.5, 2.5, function(column, row)
        return (column + row) % 2 == 0 and pale
    end)
end

function patterns.planks(a, y, color)
    local tones, boards = { c.tint(color, 0.13), c.shade(color, 0.055) }, {}
    local length, width = 9, 1.4
    for row = 0, math.ceil((a[4] - a[2]) / width) - 1 do
        local z = a[2] + row * width
        for column = 0, math.ceil((a[3] - a[1]) / length) do
            local x = a[1] + column * length - row * 3.7 % length
            local tone = tones[(column + row) % 3 + 1]
            local board = tone and area.overlap(a, { x, z, x + length, z + width })
            boards[#boards + 1] = board and flat.fill(board, y, tone) or nil
        end
    end
    return boards
end

function patterns.grid(a, y, color)
    local lines, grout = {}, c.tint(color, 0.55)
    for x = a[1] + 2, a[3] - 1, 2 do
        lines[#lines + 1] = flat.fill({ x - 0.06, a[2], x + 0.06, a[4] }, y, grout)
    end
    for z = a[2] + 2, a[4] - 1, 2 do
        lines[#lines + 1] = flat.fill({ a[1], z - 0.06, a[3], z + 0.06 }, y, grout)
    end
    return s.detail(lines)
end

function patterns.carpet(a, y, color)
    return {
        flat.outline(area.grown(a, -1), y, 0.7, c.tint(color, 0.4)),
        flat.outline(area.grown(a, -2.1), y, 0.2, c.tint(color, 0.4)),
    }
end

function patterns.flagstones(a, y, color)
    local tones = { c.tint(color, 0.22), c.shade(color, 0.035) }
    return flat.tiles(a, y, 3, 3, function(column, row)
        return (column + row) % 2 == 0 and tones[(column * 7 + row * row * 3) % 5 // 3 + 1]
    end)
end

-- A surface with one of the patterns above.
function flat.surface(a, y, color, pattern)
    return { flat.fill(a, y, color), patterns[pattern](a, y + flat.STEP, color) }
end

return flat
