-- The vocabulary models are written in; docs/drawing.md shows how it is used.
--
-- Every shape takes (size, at, color, options). It stands on `at`, the middle of its base, except
-- for `sphere` and `torus`, which are centred there. A *part* is a shape, a group, or a plain list
-- of parts, in which `false` and `nil` are passed over: `{ frame, level >= 3 and pillow }`.
local affine = require("lib.affine")

local shapes = {}

-- Options that a group hands down to every piece in it.
local MARKS = { "detail", "glow", "solid", "bone", "only", "unless", "bare" }
local OPTIONS = {
    at = true, rotation = true, scale = true, sides = true, rings = true, smooth = true,
    bevel = true, taper = true, top = true, round = true, arc = true,
}
for _, mark in ipairs(MARKS) do
    OPTIONS[mark] = true
end

local NONE = {}

local function new_part(fields, at, options)
    for key in pairs(options) do
        assert(OPTIONS[key], "a shape has no option " .. tostring(key))
    end
    fields.placement = affine.placement(at or options.at, options.rotation, options.scale)
    fields.options = options
    return fields
end

-- `stretch` sizes the form along its own axes before it is placed.
local function new_shape(form, at, color, options, stretch)
    assert(type(color) == "string", "a shape needs a colour")
    local shape = new_part({ form = form, color = color }, at, options or NONE)
    if stretch then
        shape.placement = affine.combine(shape.placement, affine.placement(nil, nil, stretch))
    end
    return shape
end

local function flattened(points)
    local numbers = {}
    for index, point in ipairs(points) do
        numbers[index * 2 - 1], numbers[index * 2] = point[1], point[2]
    end
    return numbers
end

local function pair(value)
    return type(value) == "number" and { value, value } or value
end

-- Flat-sided shapes ------------------------------------------------------------------------------

-- An outline of { x, z } points (it may be concave) raised to a height. `bevel` chamfers the top
-- edge; `taper` (a number, or { x, z }) scales the top.
function shapes.prism(outline, height, at, color, options)
    options = options or NONE
    local form = {
        outline = flattened(outline), height = height, bevel = options.bevel,
        taper = pair(options.taper),
    }
    return new_shape(form, at, color, options)
end

local function rounded_outline(width, depth, radius, steps)
    local outline = {}
    radius = math.min(radius, width * 0.49, depth * 0.49)
    for corner, sign in ipairs({ { 1, 1 }, { -1, 1 }, { -1, -1 }, { 1, -1 } }) do
        for step = 0, steps do
            local angle = (corner - 1 + step / steps) * math.pi / 2
            outline[#outline + 1] = {
                sign[1] * (width / 2 - radius) + radius * math.cos(angle),
                sign[2] * (depth / 2 - radius) + radius * math.sin(angle),
            }
        end
    end
    return outline
end

-- { width, height, depth }: 10 triangles, 18 with `bevel`. `round` is the radius of the upright
-- corners, cut in `sides` steps (1: 22 triangles). `taper` as for a prism.
function shapes.box(size, at, color, options)
    options = options or NONE
    assert(size[1] and size[2] and size[3], "a box needs { width, height, depth }")
    if options.round then
        local outline = rounded_outline(size[1], size[3], options.round, options.sides or 1)
        return shapes.prism(outline, size[2], at, color, options)
    end
    local form = {
        rectangle = { size[1], size[3] }, height = size[2], bevel = options.bevel,
        taper = pair(options.taper),
    }
    return new_shape(form, at, color, options)
end

local function with(options, defaults)
    for key, value in pairs(options or NONE) do
        defaults[key] = value
    end
    return defaults
end

-- A box soft on every visible edge, for mattresses and sofas: 38 triangles.
function shapes.cushion(size, at, color, options)
    local bevel = math.min(size[1], size[2], size[3]) * 0.3
    return shapes.box(size, at, color, with(options, { bevel = bevel, round = bevel * 1.8 }))
end

-- { width, depth }, lying flat and seen from above only: 2 triangles.
function shapes.quad(size, at, color, options)
    return shapes.box({ size[1], 0, size[2] }, at, color, options)
end

-- { x, z } points, lying flat.
function shapes.polygon(outline, at, color, options)
    return shapes.prism(outline, 0, at, color, options)
end

-- Takes a prism's x, height and z to x, z and y.
local STOOD_UP = { 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0 }

-- An outline of { x, y } points, upright and facing +z, with a thickness centred on `at`. With
-- thickness 0 it is seen from the front only.
function shapes.cutout(outline, thickness, at, color, options)
    local shape = shapes.prism(outline, thickness, at, color, options)
    local centred = affine.combine(STOOD_UP, affine.placement({ 0, -thickness / 2, 0 }))
    shape.placement = affine.combine(shape.placement, centred)
    return shape
end

-- { width, height }, upright and seen from +z only, for posters, screens and drawer fronts:
-- 2 triangles. Keep it 0.02 clear of what is behind it.
function shapes.panel(size, at, color, options)
    local x, y = size[1] / 2, size[2]
    return shapes.cutout({ { -x, 0 }, { x, 0 }, { x, y }, { -x, y } }, 0, at, color, options)
end

-- { width, height, depth }: a ramp, high at the back (-z): 8 triangles.
function shapes.wedge(size, at, color, options)
    local side = { { -size[3] / 2, 0 }, { size[3] / 2, 0 }, { size[3] / 2, size[2] } }
    local ramp = shapes.cutout(side, size[1], nil, color, { rotation = 90 })
    return new_part({ parts = ramp }, at, options or NONE)
end

-- Round shapes -----------------------------------------------------------------------------------

-- A profile of { radius, y } points spun about y, from the bottom up the outside (and on down the
-- inside, for a bowl). An end is open unless its radius is 0. `sides` is 8 unless given; `arc`
-- spins fewer degrees than 360, centred on +z; `smooth = false` shows the facets.
function shapes.lathe(profile, at, color, options, stretch)
    options = options or NONE
    local form = {
        profile = flattened(profile), sides = options.sides or 8, arc = options.arc,
        faceted = options.smooth == false or nil,
    }
    return new_shape(form, at, color, options, stretch)
end

-- { radius, height }: 22 triangles. `top` is the radius at the top, when that differs.
function shapes.cylinder(size, at, color, options)
    local radius, height = size[1], size[2]
    local top = options and options.top or radius
    local profile = { { 0, 0 }, { radius, 0 }, { top, height }, top > 0 and { 0, height } or nil }
    return shapes.lathe(profile, at, color, options)
end

-- { radius, height }: 8 triangles.
function shapes.cone(size, at, color, options)
    return shapes.cylinder(size, at, color, with(options, { top = 0 }))
end

local function globe(first_latitude, rings, radius, at, color, options)
    local profile = first_latitude == 0 and { { 0, 0 } } or {}
    rings = options and options.rings or rings
    for ring = 0, rings do
        local latitude = math.rad(first_latitude + (90 - first_latitude) * ring / rings)
        local across = math.cos(latitude)
        profile[#profile + 1] = { across > 1e-6 and across or 0, math.sin(latitude) }
    end
    return shapes.lathe(profile, at, color, options, radius)
end

-- A radius, or { x, y, z } radii, centred on `at`: 48 triangles; `sides = 6, rings = 3` makes 24.
function shapes.sphere(radius, at, color, options)
    return globe(-90, 4, radius, at, color, options)
end

-- The upper half of a sphere: 24 triangles.
function shapes.dome(radius, at, color, options)
    return globe(0, 2, radius, at, color, options)
end

-- { radius, tube radius }, lying flat and centred on `at`: 64 triangles; `rings = 3` makes 48.
function shapes.torus(size, at, color, options)
    local profile, rings = {}, options and options.rings or 4
    for ring = 0, rings do
        local angle = 2 * math.pi * ring / rings
        profile[ring + 1] = { size[1] - size[2] * math.cos(angle), -size[2] * math.sin(angle) }
    end
    return shapes.lathe(profile, at, color, options)
end

-- A radius, lying flat: 6 triangles. `rotation = { 90, 0, 0 }` makes it face +z.
function shapes.disc(radius, at, color, options)
    return shapes.lathe({ { radius, 0 }, { 0, 0 } }, at, color, options)
end

-- { outer radius, inner radius, height }: flat (16 triangles) without a height, else a tube (48).
function shapes.ring(size, at, color, options)
    local outer, inner, height = size[1], size[2], size[3]
    local profile = height and { { outer, 0 }, { outer, height }, { inner, height }, { inner, 0 } }
    return shapes.lathe(profile or { { outer, 0 }, { inner, 0 } }, at, color, options)
end

-- A thin open-ended bar between two points, for legs, poles and handles: 8 triangles.
function shapes.rod(radius, from, to, color, options)
    local x, y, z = to[1] - from[1], to[2] - from[2], to[3] - from[3]
    local across = math.sqrt(x * x + z * z)
    local rotation = { math.deg(math.atan(across, y)), math.deg(math.atan(x, z)), 0 }
    local profile = { { radius, 0 }, { radius, math.sqrt(across * across + y * y) } }
    return shapes.lathe(profile, from, color, with(options, { sides = 4, rotation = rotation }))
end

-- Arranging --------------------------------------------------------------------------------------

-- Parts placed and marked as one: `group({ at = { 0, 2, 0 }, rotation = 45 }, parts)`.
function shapes.group(options, parts)
    return new_part({ parts = parts or NONE }, nil, options)
end

function shapes.move(at, part, rotation, scale)
    return shapes.group({ at = at, rotation = rotation, scale = scale }, part)
end

function shapes.detail(part)
    return shapes.group({ detail = true }, part)
end

function shapes.glow(part)
    return shapes.group({ glow = true }, part)
end

-- The part and its reflection in x, or in the axes named: `mirror(leg, "xz")` gives four legs.
function shapes.mirror(part, axes)
    local flips = { x = { -1, 1, 1 }, y = { 1, -1, 1 }, z = { 1, 1, -1 } }
    for axis in (axes or "x"):gmatch(".") do
        part = { part, shapes.group({ scale = flips[axis] }, part) }
    end
    return part
end

local function repeated(count, part, placing)
    local copies = {}
    for index = 1, count do
        local copy = part
        if type(part) == "function" then
            copy = part(index)
        end
        copies[index] = shapes.group(placing(index), copy)
    end
    return copies
end

-- `count` copies a `step` apart, centred on the part. The part may be a function of the index.
function shapes.row(count, step, part)
    return repeated(count, part, function(index)
        local steps = index - (count + 1) / 2
        return { at = { step[1] * steps, step[2] * steps, step[3] * steps } }
    end)
end

-- `count` copies turned evenly about the y axis. The part may be a function of the index.
function shapes.around(count, part)
    return repeated(count, part, function(index)
        return { rotation = 360 * (index - 1) / count }
    end)
end

-- Models -----------------------------------------------------------------------------------------

local function new_piece(shape, placement, marks)
    local piece = with(shape.form, with(marks, { color = shape.color }))
    piece.at = { placement[10], placement[11], placement[12] }
    piece.axes = not affine.only_moves(placement) and { table.unpack(placement, 1, 9) } or nil
    piece.solid = (marks.solid or marks.bone or not affine.is_upright(placement)) and true or nil
    return piece
end

local function collect(part, placement, marks, pieces)
    if not part.placement then
        local last = 0
        for index in pairs(part) do
            assert(math.type(index) == "integer", "a list of parts has the key " .. index)
            last = math.max(last, index)
        end
        for index = 1, last do
            if part[index] then
                collect(part[index], placement, marks, pieces)
            end
        end
        return
    end
    placement = affine.combine(placement, part.placement)
    marks = with(marks, {})
    for _, mark in ipairs(MARKS) do
        if part.options[mark] ~= nil then
            marks[mark] = part.options[mark] or nil
        end
    end
    if part.form then
        pieces[#pieces + 1] = new_piece(part, placement, marks)
    else
        collect(part.parts, placement, marks, pieces)
    end
end

-- The resource that a MeshRenderer draws. `colors` gives the colours that pieces call by name.
function shapes.model(part, colors)
    local pieces = {}
    collect(part, affine.IDENTITY, NONE, pieces)
    return { pieces = pieces, colors = colors }
end

local function lathe_triangles(piece)
    local profile, count = piece.profile, 0
    for index = 1, #profile - 3, 2 do
        local pointed = profile[index] == 0 or profile[index + 2] == 0
        local is_cap = pointed and profile[index + 1] == profile[index + 3]
        local is_underside = is_cap and index == 1 and profile[1] == 0
        if piece.solid or not is_underside then
            local fan = is_cap and not piece.arc and piece.sides - 2 or piece.sides
            count = count + (pointed and fan or piece.sides * 2)
        end
    end
    return count
end

local function prism_triangles(piece)
    local corners = piece.outline and #piece.outline // 2 or 4
    if piece.height == 0 then
        return corners - 2
    end
    return (corners - 2) * (piece.solid and 2 or 1) + corners * (piece.bevel and 4 or 2)
end

-- How many triangles a model or a part has: in all, and without its `detail` pieces.
function shapes.triangles(model)
    local all, coarse = 0, 0
    for _, piece in ipairs(model.pieces or shapes.model(model).pieces) do
        local count = piece.profile and lathe_triangles(piece) or prism_triangles(piece)
        all = all + count
        coarse = coarse + (piece.detail and 0 or count)
    end
    return all, coarse
end

return shapes
