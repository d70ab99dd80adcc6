-- Rectangles on the ground, written { west, south, east, north }: least x and z, then greatest.
local area = {}

function area.around(x, z, width, depth)
    return { x - width / 2, z - depth / 2, x + width / 2, z + depth / 2 }
end

function area.center(a)
    return (a[1] + a[3]) / 2, (a[2] + a[4]) / 2
end

function area.size(a)
    return a[3] - a[1], a[4] - a[2]
end

function area.grown(a, margin)
    return { a[1] - margin, a[2] - margin, a[3] + margin, a[4] + margin }
end

function area.moved(a, x, z)
    return { a[1] + x, a[2] + z, a[3] + x, a[4] + z }
end

-- What two have in common, or nil. Touching is not enough.
function area.overlap(a, b)
    if a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4] then
        local max, min = math.max, math.min
        return { max(a[1], b[1]), max(a[2], b[2]), min(a[3], b[3]), min(a[4], b[4]) }
    end
end

function area.holds(outer, a)
    return outer[1] <= a[1] and outer[2] <= a[2] and a[3] <= outer[3] and a[4] <= outer[4]
end

-- The first of `areas` that overlaps `a`.
function area.first_overlap(areas, a)
    for _, other in ipairs(areas) do
        if area.overlap(a, other) then
            return other
        end
    end
end

-- A point given in the space of something that stands `at` { x, z } with a `turn`.
function area.point_from(frame, x, z)
    local angle = math.rad(frame.turn or 0)
    local sin, cos = math.sin(angle), math.cos(angle)
    return { frame.at[1] + x * cos + z * sin, frame.at[2] - x * sin + z * cos }
end

-- The same for a rectangle: the least one that holds it once it is turned.
function area.from(frame, a)
    local bounds = { math.huge, math.huge, -math.huge, -math.huge }
    for _, corner in ipairs({ { 1, 2 }, { 3, 2 }, { 1, 4 }, { 3, 4 } }) do
        local point = area.point_from(frame, a[corner[1]], a[corner[2]])
        for axis = 1, 2 do
            bounds[axis] = math.min(bounds[axis], point[axis])
            bounds[axis + 2] = math.max(bounds[axis + 2], point[axis])
        end
    end
    return bounds
end

-- What is left of the stretch from `from` to `to` without the `gaps`, each a { from, to }.
function area.stretches(from, to, gaps)
    local sorted, left = { table.unpack(gaps) }, {}
    table.sort(sorted, function(a, b) return a[1] < b[1] end)
    for _, gap in ipairs(sorted) do
        if gap[1] > from and from < to then
            left[#left + 1] = { from, math.min(gap[1], to) }
        end
        from = math.max(from, gap[2])
    end
    if from < to then
        left[#left + 1] = { from, to }
    end
    return left
end

return area
