-- Refuses a room that people could not move about in once everything in it is bought.
local catalogue = require("baker.catalogue")

local CELL = 0.5
-- An aisle of 2.5 always has a run of cells this far from both of its sides.
local AISLE_CLEARANCE = 1
local WALK_SPOT_CLEARANCE = 0.8
local REACH = 1
local BODY_RADIUS = 0.5
local WALL_THICKNESS = 0.5
local SLACK = 0.01

-- Things are turned by right angles, so a footprint stays a box { x, z, half width, half depth }.
local function box_of(placed)
    local width, depth = table.unpack(placed.item.footprint)
    if placed.turn % 180 ~= 0 then
        width, depth = depth, width
    end
    return { placed.at[1], placed.at[2], width / 2, depth / 2 }
end

local function distance_to(box, x, z)
    local across = math.max(math.abs(x - box[1]) - box[3], 0)
    local along = math.max(math.abs(z - box[2]) - box[4], 0)
    return math.sqrt(across * across + along * along)
end

local function overlap(a, b)
    return math.abs(a[1] - b[1]) < a[3] + b[3] - SLACK
        and math.abs(a[2] - b[2]) < a[4] + b[4] - SLACK
end

local Floor = {}
Floor.__index = Floor

function Floor.new(room, things)
    local floor = { size = room.size, obstacles = {}, aisles = {} }
    for _, placed in ipairs(things) do
        if placed.item.blocks then
            table.insert(floor.obstacles, box_of(placed))
        end
    end
    return setmetatable(floor, Floor)
end

function Floor:to_wall(x, z)
    return math.min(self.size[1] / 2 - math.abs(x), self.size[2] / 2 - math.abs(z))
end

function Floor:is_clear(x, z, clearance)
    clearance = clearance - SLACK
    for _, box in ipairs(self.obstacles) do
        if math.abs(x - box[1]) < box[3] + clearance and distance_to(box, x, z) < clearance then
            return false
        end
    end
    return self:to_wall(x, z) >= clearance
end

local function cell_of(x, z)
    return math.floor(x / CELL + 0.5), math.floor(z / CELL + 0.5)
end

local function cell_key(column, row)
    return column * 10000 + row
end

-- Finds the aisles that can be reached from a spot.
function Floor:flood(x, z)
    local open = { { cell_of(x, z) } }
    while #open > 0 do
        local column, row = table.unpack(table.remove(open))
        local key = cell_key(column, row)
        if self.aisles[key] == nil then
            self.aisles[key] = self:is_clear(column * CELL, row * CELL, AISLE_CLEARANCE)
            if self.aisles[key] then
                open[#open + 1] = { column + 1, row }
                open[#open + 1] = { column - 1, row }
                open[#open + 1] = { column, row + 1 }
                open[#open + 1] = { column, row - 1 }
            end
        end
    end
end

function Floor:has_aisle_within(reach, x, z)
    local near_column, near_row = cell_of(x, z)
    local cells = math.ceil(reach / CELL)
    for column = near_column - cells, near_column + cells do
        for row = near_row - cells, near_row + cells do
            local near = (column * CELL - x) ^ 2 + (row * CELL - z) ^ 2 <= reach ^ 2
            if near and self.aisles[cell_key(column, row)] then
                return true
            end
        end
    end
    return false
end

function Floor:can_stand(spot)
    return self:is_clear(spot[1], spot[2], WALK_SPOT_CLEARANCE)
        and self:has_aisle_within(REACH, spot[1], spot[2])
end

-- Someone who gets up lands on the nearest walkable ground, which must not be beyond the wall.
function Floor:gets_up_inside(spot)
    local outside = self:to_wall(spot[1], spot[2]) + WALL_THICKNESS + BODY_RADIUS
    local reach = math.min(outside + AISLE_CLEARANCE - BODY_RADIUS, 4)
    return self:has_aisle_within(reach, spot[1], spot[2])
end

local function label(placed)
    return ("%s at %g, %g"):format(placed[1], placed.at[1], placed.at[2])
end

local function collide(a, b)
    local high, other = a.item.hung, b.item.hung
    local same_height = high and other and high[1] < other[2] and other[1] < high[2]
        or a.item.blocks and b.item.blocks
    return same_height and overlap(box_of(a), box_of(b))
end

local function check_placing(refuse, room, things)
    for index, placed in ipairs(things) do
        local box = box_of(placed)
        if placed.turn % 90 ~= 0 then
            refuse("%s is not turned by a right angle", label(placed))
        elseif math.abs(box[1]) + box[3] > room.size[1] / 2 + SLACK
            or math.abs(box[2]) + box[4] > room.size[2] / 2 + SLACK then
            refuse("%s goes through a wall", label(placed))
        elseif placed.item.hung and not (placed.back or placed.left) then
            refuse("%s must hang on a tall wall", label(placed))
        end
        for other = 1, index - 1 do
            if collide(placed, things[other]) then
                refuse("%s overlaps %s", label(placed), label(things[other]))
            end
        end
    end
end

local function check_points(refuse, floor, placed)
    for index, point in ipairs(placed.item.points) do
        if not floor:can_stand(catalogue.in_room(placed, point.walk)) then
            refuse("point %d of %s cannot be walked to", index, label(placed))
        end
        if not floor:gets_up_inside(catalogue.in_room(placed, { point.act[1], point.act[3] })) then
            refuse("point %d of %s is nearer the outside than an aisle", index, label(placed))
        end
    end
end

local function check_walking(refuse, room, things)
    local floor = Floor.new(room, things)
    local inside_doors = 1.5 - room.size[2] / 2
    floor:flood(room.doors[1], inside_doors)
    local function expect_reachable(what, spot)
        if not floor:can_stand(spot) then
            refuse("%s at %g, %g cannot be walked to", what, spot[1], spot[2])
        end
    end
    for _, x in ipairs(room.doors) do
        expect_reachable("the door", { x, inside_doors })
    end
    for _, spot in ipairs(room.rubbish or {}) do
        expect_reachable("the rubbish", spot)
    end
    for _, corner in ipairs(room.line or {}) do
        expect_reachable("the waiting line", corner)
    end
    for _, placed in ipairs(room.items) do
        check_points(refuse, floor, placed)
    end
end

return function(baker)
    for _, room in ipairs(catalogue.room_list) do
        local function refuse(...)
            baker.complain(room.file, ...)
        end
        local things = table.move(room.ornaments, 1, #room.ornaments, 1, {})
        table.move(room.items, 1, #room.items, #things + 1, things)
        check_placing(refuse, room, things)
        check_walking(refuse, room, things)
    end
end
