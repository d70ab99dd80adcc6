-- A campus's file with everything worked out that both its scene and its save are made from: each
-- building's floor plan and place, and the archways and paths that join it to its neighbours.
local area, catalogue = require("lib.area"), require("baker.catalogue")
local floor_plan = require("lib.architecture.floor_plan")
local baker, s = require("baker.baker"), require("lib.shapes")

local site = {}
site.__index = site

-- An archway is made where a path passes within this of a far wall.
local ARCHWAY_REACH = 14
local ARCHWAY_WIDTH = 5

local function archway(stretch)
    local middle = (stretch[1] + stretch[2]) / 2
    return { middle - ARCHWAY_WIDTH / 2, middle + ARCHWAY_WIDTH / 2 }
end

function site:open_archways(building)
    local slab, openings = building.area, { north = {}, west = {} }
    for _, aisle in ipairs(building.plan.aisles) do
        local gap = archway(aisle)
        local link = { slab[1] + gap[1], slab[4], slab[1] + gap[2], slab[4] + ARCHWAY_REACH }
        local path = area.first_overlap(self.campus.paths, link)
        if path and path[1] <= link[1] and path[3] >= link[3] then
            table.insert(openings.north, gap)
            table.insert(self.paths, { link[1], link[2], link[3], path[2] })
        end
    end
    for index = 2, #building.plan.corridors do
        local gap = archway(building.plan.corridors[index])
        local link = { slab[1] - ARCHWAY_REACH, slab[2] + gap[1], slab[1], slab[2] + gap[2] }
        local path = area.first_overlap(self.campus.paths, link)
        if path and path[2] <= link[2] and path[4] >= link[4] then
            table.insert(openings.west, gap)
            table.insert(self.paths, { path[3], link[2], link[3], link[4] })
        end
    end
    return openings
end

function site:add_building(placed)
    local kind = catalogue.buildings[placed[1]]
    local building = { kind = kind, at = placed.at, built = placed.built, index = 0 }
    for _, other in ipairs(self.buildings) do
        building.index = building.index + (other.kind == kind and 1 or 0)
    end
    building.style = self.theme.buildings[kind.key]
    if #kind.rooms > 0 then
        building.plan = floor_plan.of(kind.rooms, placed.rows)
        building.area = area.moved(building.plan.slab, table.unpack(placed.at))
        building.openings = self:open_archways(building)
    end
    table.insert(self.buildings, building)
end

function site.of(campus, file)
    local self = setmetatable({ campus = campus, file = file, theme = campus.theme }, site)
    self.buildings, self.paths = {}, { table.unpack(campus.paths) }
    self:add_building({ "gate", at = campus.gate.at, built = true })
    for _, placed in ipairs(campus.buildings) do
        self:add_building(placed)
    end
    return self
end

-- The path of this campus's model of that name. `make` gives its part, the first time only.
function site:model(name, make)
    local path = ("Models/Campus%d/%s"):format(self.campus.id, name)
    if not baker.resources[path] then
        baker.emit(path, s.model(make()), self.file)
    end
    return path
end

-- The building's colours, with those that the theme gives this room.
function site:room_style(building, room)
    local own = self.theme.rooms[room.key] or {}
    return setmetatable({}, {
        __index = function(_, key) return own[key] or building.style[key] end,
    })
end

return site
