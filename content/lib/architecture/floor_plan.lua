-- Lays a building's rooms out in rows, front to back. A far wall hides a strip as deep as it is
-- high, so the rooms stand apart: aisles between neighbours, and a corridor before each row.
local area = require("lib.area")

local floor_plan = {}

local AISLE, CORRIDOR = 6, 9
local PORCH, SIDE_PASSAGE, OUTER_WALL = 6, 4, 1

local function split(rooms, counts)
    local rows, first = {}, 1
    for index, count in ipairs(counts) do
        local row = { rooms = { table.unpack(rooms, first, first + count - 1) }, depth = 0 }
        row.floors = 0
        for _, room in ipairs(row.rooms) do
            row.floors = row.floors + room.size[1]
            row.depth = math.max(row.depth, room.size[2])
        end
        rows[index], first = row, first + count
    end
    assert(first == #rooms + 1, "the rows do not add up to the building's rooms")
    return rows
end

-- `counts` says how many rooms each row has. The result is in the building's space, whose origin
-- is its front left corner:
--   slab       the whole footprint
--   rooms      { room, floor, at }, in the building's order
--   corridors  the { from, to } in z of each corridor, the porch first
--   aisles     the { from, to } in x of the aisles of the last row
function floor_plan.of(rooms, counts)
    local rows, width = split(rooms, counts or { #rooms }), 0
    for _, row in ipairs(rows) do
        width = math.max(width, row.floors + AISLE * (#row.rooms - 1))
    end

    local plan, z = { rooms = {}, corridors = {} }, 0
    for index, row in ipairs(rows) do
        plan.corridors[index] = { z, z + (index == 1 and PORCH or CORRIDOR) }
        z = plan.corridors[index][2]
        local x, aisle = OUTER_WALL, (width - row.floors) / math.max(1, #row.rooms - 1)
        plan.aisles = {}
        for place, room in ipairs(row.rooms) do
            local floor = { x, z, x + room.size[1], z + room.size[2] }
            table.insert(plan.rooms, { room = room, floor = floor, at = { area.center(floor) } })
            plan.aisles[place] = place < #row.rooms and { floor[3], floor[3] + aisle } or nil
            x = floor[3] + aisle
        end
        z = z + row.depth
    end
    plan.slab = { 0, 0, OUTER_WALL + width + SIDE_PASSAGE, z + OUTER_WALL }
    return plan
end

return floor_plan
