-- How a campus's file places the props of props.lua. Each call gives a list of placements.
local placing = {}

-- `size` is for the props that take one: hedges, beds and bunting.
function placing.put(name, x, z, turn, size)
    return { { prop = name, at = { x, z }, turn = turn, size = size } }
end

-- `count` of them, evenly from one { x, z } to another. A list of names is taken in turn.
function placing.line(names, from, to, count, turn, size)
    names = type(names) == "string" and { names } or names
    local placements = {}
    for index = 1, count do
        local share = (index - 1) / (count - 1)
        local x, z = from[1] + (to[1] - from[1]) * share, from[2] + (to[2] - from[2]) * share
        placements[index] = placing.put(names[(index - 1) % #names + 1], x, z, turn, size)[1]
    end
    return placements
end

-- One at each of the `bearings` (degrees from +z towards +x) round a centre, facing it.
function placing.ring(name, center, radius, bearings, size)
    local placements = {}
    for index, bearing in ipairs(bearings) do
        local x = center[1] + radius * math.sin(math.rad(bearing))
        local z = center[2] + radius * math.cos(math.rad(bearing))
        placements[index] = placing.put(name, x, z, bearing + 180, size)[1]
    end
    return placements
end

return placing
