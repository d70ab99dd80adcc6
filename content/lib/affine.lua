-- Placements as twelve numbers: where the x, y and z axes go, then where the origin goes.
local affine = {}

affine.IDENTITY = { 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0 }

-- The placement that applies `inner` first and `outer` after it.
function affine.combine(outer, inner)
    local result = {}
    for column = 0, 9, 3 do
        local x, y, z = inner[column + 1], inner[column + 2], inner[column + 3]
        for row = 1, 3 do
            local offset = column == 9 and outer[9 + row] or 0
            result[column + row] = outer[row] * x + outer[3 + row] * y + outer[6 + row] * z + offset
        end
    end
    return result
end

local function sin_cos(degrees)
    local radians = math.rad(degrees or 0)
    return math.sin(radians), math.cos(radians)
end

-- Scales, rolls, pitches, turns and then moves, as a node does. Each argument may be nil.
function affine.placement(at, rotation, scale)
    at = at or { 0, 0, 0 }
    rotation = type(rotation) == "table" and rotation or { 0, rotation, 0 }
    scale = type(scale) == "table" and scale or { scale or 1, scale or 1, scale or 1 }
    local sp, cp = sin_cos(rotation[1])
    local sy, cy = sin_cos(rotation[2])
    local sr, cr = sin_cos(rotation[3])
    local x, y, z = scale[1], scale[2], scale[3]
    return {
        (cy * cr + sy * sp * sr) * x, cp * sr * x, (cy * sp * sr - sy * cr) * x,
        (sy * sp * cr - cy * sr) * y, cp * cr * y, (sy * sr + cy * sp * cr) * y,
        sy * cp * z, -sp * z, cy * cp * z,
        at[1] + 0, at[2] + 0, at[3] + 0,
    }
end

function affine.only_moves(placement)
    for index = 1, 9 do
        if math.abs(placement[index] - affine.IDENTITY[index]) > 1e-6 then
            return false
        end
    end
    return true
end

-- Whether the y axis still points up, to within 25 degrees.
function affine.is_upright(placement)
    local x, y, z = placement[4], placement[5], placement[6]
    return y > 0.9 * math.sqrt(x * x + y * y + z * z)
end

return affine
