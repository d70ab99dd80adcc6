-- What lies outside a campus's gate: a crossing over the street, the station where people and cars
-- appear, and the car park. In the gate's space, where -z leads away from the campus.
local area, flat = require("lib.area"), require("lib.flat")
local s, c = require("lib.shapes"), require("lib.palette")
local ground, town = require("lib.scenery.ground"), require("lib.scenery.town")

local approach = {}

local STREET = -(ground.PAVEMENT + ground.ROADWAY / 2)
local FAR_KERB = STREET - ground.ROADWAY / 2
local LANE = ground.ROADWAY / 4
local STATION = { -11, -62, 23, -40 }
local DRIVE, BAY_DEPTH, BAY_WIDTH, BAYS = 15, 12, 6.5, 5
local CAR_PARK = { 33, -46, 33 + BAYS * BAY_WIDTH, FAR_KERB }

approach.AREA = { STATION[1] - 3, STATION[2] - 3, CAR_PARK[3] + 3, 0 }
approach.WALKWAYS = {
    { -5, -56, 5, 2 }, { -5, -56, DRIVE + 2, -44 }, { -7, -ground.PAVEMENT, 7, 0 },
}
-- The last is where cars start too.
approach.SPAWN_POINTS = { { -3, -50 }, { 0, -52 }, { 3, -50 }, { DRIVE, -52 } }
-- Where the first student of all is met.
approach.MEETING_POINT = { 0, -12 }

approach.PARKING_PLACES = {}
for bay = 1, BAYS do
    local x = CAR_PARK[1] + (bay - 0.5) * BAY_WIDTH
    approach.PARKING_PLACES[bay] = { x, CAR_PARK[2] + BAY_DEPTH / 2 }
end

-- The roads from the station to the bays and back, each keeping to the right-hand lane.
function approach.roads(leaving)
    local lane = leaving and STREET + LANE or STREET - LANE
    local main = { approach.SPAWN_POINTS[4], { DRIVE, lane - 4 }, { DRIVE + 4, lane } }
    local roads = { main }
    for _, place in ipairs(approach.PARKING_PLACES) do
        if leaving then
            main[#main + 1] = { place[1], lane }
            roads[#roads + 1] = { { place[1], lane }, place }
        else
            main[#main + 1] = { place[1] - 4, lane }
            roads[#roads + 1] = { { place[1] - 4, lane }, { place[1], lane - 4 }, place }
        end
    end
    return roads
end

function approach.ground(theme)
    local y = flat.LEVEL.path + flat.STEP
    local paint, bay_middle = y + flat.STEP, CAR_PARK[2] + BAY_DEPTH / 2
    return {
        flat.fill(area.grown(STATION, 2), flat.LEVEL.street, theme.paving),
        flat.surface({ -6, STATION[2], 6, FAR_KERB - 0.4 }, y, theme.paving, "flagstones"),
        flat.surface({ -9, -ground.PAVEMENT + 0.4, 9, 0 }, y, theme.paving, "flagstones"),
        flat.fill({ DRIVE - 4.5, STATION[2], DRIVE + 4.5, FAR_KERB + 0.5 }, y, c.asphalt),
        flat.fill(area.around(0, STREET, 12, 2), y, c.asphalt),
        s.row(7, { 0, 0, 2.4 }, s.quad({ 10, 1.3 }, { 0, paint, STREET }, c.white)),
        flat.fill(area.grown(CAR_PARK, 0.6), y, c.asphalt),
        s.row(BAYS + 1, { BAY_WIDTH, 0, 0 },
            s.quad({ 0.35, BAY_DEPTH }, { (area.center(CAR_PARK)), paint, bay_middle }, c.white)),
    }
end

function approach.station(theme)
    local x, z = area.center(STATION)
    local width, depth = area.size(STATION)
    return s.move({ x, flat.LEVEL.lawn, z }, town.station(width, depth, theme))
end

return approach
