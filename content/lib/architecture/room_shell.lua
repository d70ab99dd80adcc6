-- The floor, walls and doors of one room, about the centre of its floor.
local area, flat = require("lib.area"), require("lib.flat")
local s, c = require("lib.shapes"), require("lib.palette")
local walls = require("lib.architecture.walls")

local room_shell = { DOOR_WIDTH = 4.4 }

local THICK = walls.THICKNESS
-- An item this near a wall hangs on it.
local HANGING_REACH = 2
local SIDE_PADDING, BACK_PADDING = 0.75, 2

function room_shell.floor(room)
    return area.around(0, 0, room.size[1], room.size[2])
end

-- The { from, to } in x of the pieces of the front wall.
function room_shell.front_stretches(room)
    local floor, doorways = room_shell.floor(room), {}
    for index, x in ipairs(room.doors) do
        doorways[index] = { x - room_shell.DOOR_WIDTH / 2, x + room_shell.DOOR_WIDTH / 2 }
    end
    return area.stretches(floor[1] - THICK, floor[3] + THICK, doorways)
end

-- The footprints of the walls. The side and back ones are padded outwards: someone who gets up from
-- a bed or a seat is put on the nearest open ground, which must not be beyond them.
function room_shell.solids(room)
    local outside = area.grown(room_shell.floor(room), THICK)
    local west, south, east, north = table.unpack(outside)
    local solids = {
        { west - SIDE_PADDING, south, west + THICK, north },
        { east - THICK, south, east + SIDE_PADDING, north },
        { west, north - THICK, east, north + BACK_PADDING },
    }
    for _, stretch in ipairs(room_shell.front_stretches(room)) do
        solids[#solids + 1] = { stretch[1], south, stretch[2], south + THICK }
    end
    return solids
end

-- The stretches of the north and the west wall that things hang on.
local function taken_stretches(room)
    local floor, north, west = room_shell.floor(room), {}, {}
    local things = table.move(room.ornaments, 1, #room.ornaments, #room.items + 1,
        { table.unpack(room.items) })
    for _, placed in ipairs(things) do
        if placed.item.hung then
            local span = area.from(placed, area.around(0, 0, table.unpack(placed.item.footprint)))
            if span[4] > floor[4] - HANGING_REACH then
                north[#north + 1] = { span[1], span[3] }
            end
            if span[1] < floor[1] + HANGING_REACH then
                west[#west + 1] = { span[2], span[4] }
            end
        end
    end
    return north, west
end

local function far_wall(from, to, taken, style)
    return {
        walls.tall(from - THICK, to + THICK, style),
        walls.coping(from - THICK, to + THICK, style),
        walls.windows(from, to, taken, style),
    }
end

local function doorway(style)
    local half = room_shell.DOOR_WIDTH / 2
    return {
        s.mirror({
            s.box({ 0.7, 3.3, 0.8 }, { half + 0.3, -0.1, 0 }, c.white),
            s.box({ 1, 0.45, 1.1 }, { half + 0.3, 3.2, 0 }, style.trim, { taper = 0.5 }),
        }),
        s.quad({ half * 2, 1 }, { 0, 0, 0 }, c.shade(style.floor, 0.15)),
        s.detail(s.quad({ half * 1.6, 1.8 }, { 0, 0, -1.7 }, c.tint(style.trim, 0.25))),
    }
end

function room_shell.model(room, style)
    local floor, front = room_shell.floor(room), {}
    local north, west = taken_stretches(room)
    for index, stretch in ipairs(room_shell.front_stretches(room)) do
        front[index] = walls.low(stretch[1], stretch[2], style)
    end
    for _, x in ipairs(room.doors) do
        front[#front + 1] = s.move({ x, 0, THICK / 2 }, doorway(style))
    end
    return {
        flat.surface(floor, flat.LEVEL.floor, style.floor, style.pattern),
        walls.along_x(floor[4], far_wall(floor[1], floor[3], north, style)),
        walls.along_z(floor[1], far_wall(floor[2], floor[4], west, style)),
        walls.along_x(floor[2] - THICK, front),
        walls.along_z(floor[3] + THICK, walls.low(floor[2], floor[4], style)),
    }
end

-- Two half-height leaves, which turn with the nodes "Left" and "Right" at their hinges.
function room_shell.door_leaves(style)
    local width = room_shell.DOOR_WIDTH / 2 - 0.05
    local leaf = {
        s.cutout({ { 0, 0.3 }, { width, 0.3 }, { width, 3 }, { width / 2, 2.9 }, { 0, 2.5 } }, 0.2,
            nil, style.trim),
        s.detail(s.mirror(s.panel({ width - 0.8, 1.4 }, { width / 2, 0.8, 0.12 },
            c.tint(style.trim, 0.55)), "z")),
    }
    return {
        s.group({ bone = "Left" }, leaf),
        s.group({ bone = "Right", rotation = 180 }, leaf),
    }
end

return room_shell
