-- What a building has before any of its rooms: the slab, the two far outer walls under their strip
-- of roof, and the gable that carries its name. In the space of its floor plan.
local area, flat = require("lib.area"), require("lib.flat")
local s, c = require("lib.shapes"), require("lib.palette")
local emblems = require("lib.architecture.emblems")
local plants = require("lib.scenery.plants")
local room_shell = require("lib.architecture.room_shell")
local walls = require("lib.architecture.walls")

local building_shell = {}

local THICK = walls.THICKNESS
local GABLE_WIDTH, GABLE_DEPTH = 15, 3
-- A room this near an outer wall stands against it.
local AGAINST = 2

-- Windows go only where a room will stand, whose own wall then covers them whole.
local function windows(plan, style)
    local north, west = {}, {}
    for _, placed in ipairs(plan.rooms) do
        local floor = placed.floor
        if floor[4] + AGAINST > plan.slab[4] then
            table.insert(north, walls.windows(floor[1], floor[3], {}, style))
        end
        if floor[1] < AGAINST then
            table.insert(west, walls.windows(floor[2], floor[4], {}, style))
        end
    end
    return { walls.along_x(plan.slab[4] - THICK, north), walls.along_z(THICK, west) }
end

local function outer_wall(length, openings, style)
    local parts = {}
    for _, stretch in ipairs(area.stretches(0, length, openings)) do
        parts[#parts + 1] = walls.tall(stretch[1], stretch[2], style)
    end
    for _, opening in ipairs(openings) do
        parts[#parts + 1] = walls.archway(opening[1], opening[2], style)
    end
    return parts
end

local function pier(style)
    local height = walls.HEIGHT + 1.9
    return {
        s.box({ 2, height + 0.3, 2 }, { 0, -0.3, 0 }, c.white),
        s.box({ 2.8, 1.7, 2.8 }, { 0, height, 0 }, style.trim, { taper = 0.05 }),
    }
end

-- Stands on the top of the north wall, with its face at z = 0.
local function gable(style)
    local half = GABLE_WIDTH / 2
    local front = { { -half, 0 }, { half, 0 }, { half, 4.4 }, { 0, 9.4 }, { -half, 4.4 } }
    local roof = {
        { -half - 1, 3.7 }, { 0, 9.4 }, { half + 1, 3.7 },
        { half + 1, 4.6 }, { 0, 10.3 }, { -half - 1, 4.6 },
    }
    return {
        s.cutout(front, GABLE_DEPTH, { 0, 0, GABLE_DEPTH / 2 }, c.cream),
        s.cutout(roof, GABLE_DEPTH + 1, { 0, 0, GABLE_DEPTH / 2 }, style.trim),
        s.box({ GABLE_WIDTH - 2, 3.1, 0.25 }, { 0, 0.6, -0.1 }, c.shade(style.trim, 0.25)),
        s.move({ 0, 6, -0.05 }, {
            s.disc(2, nil, c.white, { rotation = { 90, 0, 0 }, sides = 14 }),
            emblems[style.emblem](),
        }, 180),
    }
end

local function gable_foot(plan)
    return { (area.center(plan.slab)), walls.HEIGHT, plan.slab[4] - 1.5 }
end

-- Where the building's name is written, facing -z.
function building_shell.name_at(plan)
    local foot = gable_foot(plan)
    return { foot[1], foot[2] + 2.15, foot[3] - 0.3 }
end

-- Flower boxes stand on the porch, along the front row's walls.
local function flower_boxes(plan)
    local boxes = {}
    for _, placed in ipairs(plan.rooms) do
        local x, z = placed.at[1], placed.floor[2] - THICK - 0.15
        for _, wall in ipairs(room_shell.front_stretches(placed.room)) do
            if placed.floor[2] == plan.corridors[1][2] and wall[2] - wall[1] > 6 then
                boxes[#boxes + 1] = { x + wall[1] + 1.4, z - 1.2, x + wall[2] - 1.4, z }
            end
        end
    end
    return boxes
end

-- `openings.north` and `.west` are the { from, to } of the archways in those walls.
function building_shell.model(plan, openings, style)
    local slab, level = plan.slab, flat.LEVEL
    local greenery = {}
    for index, box in ipairs(flower_boxes(plan)) do
        local x, z = area.center(box)
        greenery[index] = s.move({ x, level.slab, z }, plants.flower_box((area.size(box))))
    end
    return {
        flat.block(slab, level.lawn, level.slab - level.lawn - flat.STEP, style.trim),
        flat.surface(area.grown(slab, -0.7), level.slab, style.corridor, "flagstones"),
        walls.along_x(slab[4] - THICK, outer_wall(slab[3], openings.north, style)),
        walls.along_z(THICK, outer_wall(slab[4], openings.west, style)),
        windows(plan, style),
        greenery,
    }
end

-- Apart from the rest, since no lamp lights it at night.
function building_shell.roof(plan, style)
    local slab = plan.slab
    return {
        walls.along_x(slab[4] - THICK, walls.eaves(0, slab[3], style)),
        walls.along_z(THICK, walls.eaves(0, slab[4], style)),
        s.move({ 0, 0, 0.5 }, pier(style)),
        s.move({ 0, 0, slab[4] }, pier(style)),
        s.move({ slab[3] - 0.5, 0, slab[4] }, pier(style)),
        s.move(gable_foot(plan), gable(style)),
    }
end

-- The footprints of the outer walls and of what stands on the porch.
function building_shell.solids(plan, openings)
    local slab, solids = plan.slab, flower_boxes(plan)
    for _, stretch in ipairs(area.stretches(0, slab[3], openings.north)) do
        solids[#solids + 1] = { stretch[1], slab[4] - THICK, stretch[2], slab[4] }
    end
    for _, stretch in ipairs(area.stretches(0, slab[4], openings.west)) do
        solids[#solids + 1] = { 0, stretch[1], THICK, stretch[2] }
    end
    solids[#solids + 1] = area.around(0, 0.5, 2, 2)
    return solids
end

return building_shell
