-- Sprites, and the layers they are drawn from. Lengths run from a sprite's centre, with y up.
local theme = require("lib.ui.theme")

local art = {}

local function layer(fields, options)
    for key, value in pairs(options or {}) do
        fields[key] = value
    end
    return fields
end

-- A colour may be a pair: above and below.
local function painted(fields, color, options)
    if type(color) == "table" then
        fields.color, fields.colorBelow = color[1], color[2]
    else
        fields.color = color
    end
    return layer(fields, options)
end

-- Entries that are false are left out.
function art.sprite(size, layers, slice)
    local kept = {}
    for _, entry in ipairs(layers) do
        kept[#kept + 1] = entry or nil
    end
    return { size = size, layers = kept, slice = slice }
end

function art.box(size, at, radius, color, options)
    return painted({ size = size, at = at, radius = radius }, color, options)
end

function art.ellipse(size, at, color, options)
    return painted({ shape = "Ellipse", size = size, at = at }, color, options)
end

-- `rounding` also grows the polygon by that much.
function art.polygon(points, rounding, color, options)
    return painted({ shape = "Polygon", points = points, radius = rounding }, color, options)
end

function art.line(points, thickness, color, options)
    return painted({ shape = "Line", points = points, radius = thickness / 2 }, color, options)
end

function art.emoji(emoji, size, at, options)
    return layer({ emoji = emoji, size = size, at = at }, options)
end

function art.letters(text, size, at, color, options)
    return painted({ text = text, size = size, at = at }, color, options)
end

function art.star_points(outer, inner, count)
    local points = {}
    for i = 0, count * 2 - 1 do
        local angle, radius = math.pi * i / count, i % 2 == 0 and outer or inner
        points[i + 1] = { radius * math.sin(angle), radius * math.cos(angle) }
    end
    return points
end

-- Wedges of light round the centre.
function art.rays(count, reach, color, options)
    local layers = {}
    for index = 1, count do
        local function tip(turns)
            local angle = 2 * math.pi * (index + turns) / count
            return { reach * math.sin(angle), reach * math.cos(angle) }
        end
        layers[index] = art.polygon({ { 0, 0 }, tip(-0.22), tip(0.22) }, 0, color, options)
    end
    return layers
end

-- A sprite that is one emoji.
function art.icon(emoji, size)
    return art.sprite(size or 64, { art.emoji(emoji) })
end

-- A rounded panel that stretches to any size; white unless it is given a `color`, so that an image
-- can tint it. `radius` is one number or four. Optional: `shadow`, `lip` (a darker lower edge, this
-- deep), `border` (its width) with `border_color`, and `hollow`.
function art.rounded(radius, options)
    options = options or {}
    local largest = type(radius) == "table" and math.max(table.unpack(radius)) or radius
    local lip, color = options.lip or 0, options.color or theme.white
    local slice = math.max(largest, options.border or 0) + lip + (options.shadow and 8 or 0)
    local side = slice * 2 + (type(color) == "table" and 12 or 4)
    local face, raised = { side, side - lip }, { 0, lip / 2 }
    local base = type(color) == "table" and color[2] or color
    return art.sprite(side, {
        options.shadow and art.box(side, { 0, -5 }, radius, theme.shadow, { blur = 16 }) or false,
        lip > 0 and art.box(side, nil, radius, theme.shade(base, 0.78)),
        not options.hollow and art.box(face, raised, radius, color),
        options.border
                and art.box(face, raised, radius, options.border_color, { stroke = options.border })
            or false,
    }, slice)
end

-- The face of a chunky button, to be tinted.
function art.key(radius)
    return art.rounded(radius, { lip = 7, color = { "#FFFFFF", "#F5F5F5" } })
end

-- The banner across the top of a pop-up, with folded tails.
function art.ribbon(color)
    local layers = {}
    for side = -1, 1, 2 do
        local tail = { { 50, 18 }, { 116, 18 }, { 100, -12 }, { 116, -42 }, { 50, -42 } }
        for _, point in ipairs(tail) do
            point[1] = point[1] * side
        end
        layers[#layers + 1] = art.polygon(tail, 4, theme.shade(color, 0.78))
    end
    local sheen = { theme.shade(color, 1.3), color }
    layers[3] = art.box({ 164, 80 }, { 0, 2 }, 20, theme.shadow, { blur = 10 })
    layers[4] = art.box({ 164, 82 }, { 0, 7 }, 20, theme.shade(color, 0.78))
    layers[5] = art.box({ 164, 76 }, { 0, 10 }, 20, sheen)
    return art.sprite({ 240, 96 }, layers, { 70, 0 })
end

return art
