-- Arithmetic on { x, y, z } vectors and { x, y, z, w } quaternions, for posing skeletons.
local spatial = {}

function spatial.add(a, b, times)
    times = times or 1
    return { a[1] + b[1] * times, a[2] + b[2] * times, a[3] + b[3] * times }
end

function spatial.dot(a, b)
    return a[1] * b[1] + a[2] * b[2] + a[3] * b[3] + (a[4] or 0) * (b[4] or 0)
end

function spatial.cross(a, b)
    return { a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1] }
end

-- The unit vector or quaternion, and the length it had.
function spatial.unit(a)
    local length = math.sqrt(spatial.dot(a, a))
    return { a[1] / length, a[2] / length, a[3] / length, a[4] and a[4] / length }, length
end

-- The rotation that applies `inner` first and `outer` after it.
function spatial.combine(outer, inner)
    local result = spatial.add(spatial.cross(outer, inner), inner, outer[4])
    result = spatial.add(result, outer, inner[4])
    result[4] = 2 * outer[4] * inner[4] - spatial.dot(outer, inner)
    return result
end

function spatial.inverse(rotation)
    return { -rotation[1], -rotation[2], -rotation[3], rotation[4] }
end

function spatial.rotate(rotation, vector)
    local across = spatial.cross(rotation, vector)
    local turned = spatial.add(vector, across, 2 * rotation[4])
    return spatial.add(turned, spatial.cross(rotation, across), 2)
end

local function about(axis, degrees)
    local half = math.rad(degrees) / 2
    local rotation = { 0, 0, 0, math.cos(half) }
    rotation[axis] = math.sin(half)
    return rotation
end

-- From { pitch, yaw, roll } in degrees, as a node takes them.
function spatial.from_degrees(angles)
    local tipped = spatial.combine(about(1, angles[1]), about(3, angles[3]))
    return spatial.combine(about(2, angles[2]), tipped)
end

-- The shortest turn from one unit vector to another.
function spatial.between(from, to)
    local rotation = spatial.cross(from, to)
    rotation[4] = 1 + spatial.dot(from, to)
    return (spatial.unit(rotation))
end

return spatial
