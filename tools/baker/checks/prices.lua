-- Refuses a price that the game's money, a 32-bit real, could not count up to in whole coins, and
-- a level of an item that is not worth more than the one before.
local catalogue = require("baker.catalogue")
local ids = require("lib.ids")

local DEAREST = 10000000
-- The factors that the game puts on the tables' prices.
local PER_CAMPUS, PER_BEDROOM, PER_DORMITORY = 1.5, 2.5, 5

local function by_id(baker, name)
    local rows = {}
    for _, row in ipairs(baker.resources["Config/" .. name]) do
        rows[row.id] = row
    end
    return rows
end

local function check_campus(baker, campus, check)
    local buildings, rooms = by_id(baker, "buildingConfig"), by_id(baker, "roomConfig")
    local items = by_id(baker, "itemConfig")
    local earlier = {}
    for _, building in ipairs(campus.buildings) do
        check("buildings", buildings[building.id], buildings[building.id].cost)
        local index, bedrooms = earlier[building.id] or 0, 0
        earlier[building.id] = index + 1
        for _, room in ipairs(building.rooms) do
            local price = rooms[room.id].cost
            if rooms[room.id].type == ids.room_type.bedroom then
                price = price * PER_BEDROOM ^ (bedrooms - 1) * PER_DORMITORY ^ index
                bedrooms = bedrooms + 1
            end
            check("rooms", rooms[room.id], price)
            for _, item in ipairs(room.items) do
                for _, level in ipairs(items[item.id].datachangearray) do
                    check("items", items[item.id], level.cost * PER_CAMPUS ^ (campus.id - 1))
                end
            end
        end
    end
end

-- More earnings, more of a need, or another use time.
local function gives_more(higher, lower)
    if (higher.price or 0) > (lower.price or 0) or (higher.time or 0) ~= (lower.time or 0) then
        return true
    end
    for index, need in ipairs(higher.valueIds or {}) do
        if need ~= -1 and higher.values[index] > ((lower.values or {})[index] or 0) then
            return true
        end
    end
    return false
end

-- A desk that only seats staff earns nothing in a room that no student pays in: its levels are
-- worth the stars they bring.
local function seats_only_staff(item)
    if item.earns or item.gives or item.improves or not item.points then
        return false
    end
    for _, point in ipairs(item.points) do
        if point.role == "student" then
            return false
        end
    end
    return #item.points > 0
end

local function check_levels(baker)
    local rows = by_id(baker, "itemConfig")
    for _, item in ipairs(catalogue.item_list) do
        local levels = rows[item.id].datachangearray
        for level = 2, #levels do
            local higher, lower = levels[level], levels[level - 1]
            local fault = higher.cost <= lower.cost and "costs" or
                not seats_only_staff(item) and not gives_more(higher, lower) and "gives"
            if fault then
                baker.complain(item.file, "level %d %s no more than level %d", level, fault,
                    level - 1)
                break
            end
        end
    end
end

return function(baker)
    check_levels(baker)
    local refused = {}
    for _, campus in ipairs(baker.resources["Config/initSaveConfig"].maps) do
        check_campus(baker, campus, function(folder, row, price)
            if price > DEAREST and not refused[row] then
                refused[row] = true
                baker.complain("content/" .. folder, "%s comes to cost %.0f on campus %d", row.name,
                    price, campus.id)
            end
        end)
    end
end
