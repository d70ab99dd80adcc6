-- The lawns, paths and streets under everything else.
local area, flat = require("lib.area"), require("lib.flat")
local s, c = require("lib.shapes"), require("lib.palette")

local ground = { ROADWAY = 18, PAVEMENT = 8 }
ground.STREET = ground.ROADWAY + 2 * ground.PAVEMENT

local LEVEL, STEP = flat.LEVEL, flat.STEP
local KERB = 0.7

function ground.lawns(campus, world)
    local grass = campus.theme.grass
    local mown = c.tint(grass, 0.1)
    return {
        flat.fill(world, LEVEL.lawn - STEP, grass),
        flat.tiles(campus.grounds, LEVEL.lawn, 7, 1e4, function(column)
            return column % 2 == 0 and mown
        end),
    }
end

local function plaza(circle, theme)
    local x, z, radius = circle.at[1], circle.at[2], circle.radius
    local round, y = { sides = 32 }, LEVEL.path + 2 * STEP
    local spoke = s.quad({ 0.5, radius * 0.4 }, { 0, y + STEP, radius * 0.68 }, theme.inlay)
    return s.move({ x, 0, z }, {
        s.disc(radius + KERB, { 0, LEVEL.path - STEP, 0 }, theme.kerb, round),
        s.disc(radius, { 0, y, 0 }, c.tint(theme.paving, 0.25), round),
        s.ring({ radius, radius - 1.4 }, { 0, y + STEP, 0 }, theme.inlay, round),
        s.disc(radius * 0.52, { 0, y + STEP, 0 }, theme.inlay, round),
        s.detail(s.around(16, spoke)),
    })
end

function ground.paths(paths, plazas, theme)
    local parts = {}
    for _, path in ipairs(paths) do
        parts[#parts + 1] = {
            flat.fill(area.grown(path, KERB), LEVEL.path - STEP, theme.kerb),
            flat.surface(path, LEVEL.path, theme.paving, "flagstones"),
        }
    end
    for _, circle in ipairs(plazas) do
        parts[#parts + 1] = plaza(circle, theme)
    end
    return parts
end

-- The strip of a street, { x = ... } or { z = ... }, that lies within `half` of its middle. It runs
-- across the whole world, or over a `stretch` of it.
function ground.street_strip(street, half, world, stretch)
    if street.x then
        stretch = stretch or { world[2], world[4] }
        return { street.x - half, stretch[1], street.x + half, stretch[2] }
    end
    stretch = stretch or { world[1], world[3] }
    return { stretch[1], street.z - half, stretch[2], street.z + half }
end

local function markings(street, streets, world)
    local junctions, parts, half = {}, {}, ground.ROADWAY / 2
    for _, other in ipairs(streets) do
        local crossing = street.x and other.z or street.z and other.x
        junctions[#junctions + 1] = crossing and { crossing - half, crossing + half } or nil
    end
    local axis, y = street.x and 2 or 1, LEVEL.street + 2 * STEP
    for _, stretch in ipairs(area.stretches(world[axis], world[axis + 2], junctions)) do
        local function line(offset, width)
            local middle = street.x and { x = street.x + offset } or { z = street.z + offset }
            return ground.street_strip(middle, width / 2, world, stretch)
        end
        parts[#parts + 1] = {
            flat.dashes(line(0, 0.5), y, 5, c.butter),
            flat.fill(line(half, 0.7), y, c.white), flat.fill(line(-half, 0.7), y, c.white),
        }
    end
    return parts
end

function ground.streets(streets, world)
    local parts, half = {}, ground.ROADWAY / 2
    for index, street in ipairs(streets) do
        parts[index] = {
            flat.fill(ground.street_strip(street, ground.STREET / 2, world), LEVEL.street,
                c.mix(c.stone, c.light_grey, 0.35)),
            flat.fill(ground.street_strip(street, half, world), LEVEL.street + STEP, c.asphalt),
            markings(street, streets, world),
        }
    end
    return parts
end

return ground
