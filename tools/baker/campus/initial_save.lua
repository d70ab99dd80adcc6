-- The save that a new game starts from. It lists buildings, rooms and items in the scenes' order.
local initial_save = {}

-- The tutorial's first sequence.
local GUIDE_STEP = 1
local START_HOUR, START_DIAMONDS = 9, 0

local function flag(value)
    return value and 1 or 0
end

-- The rooms that come with a building count as built already, and show once it is bought.
local function building_record(building)
    local rooms = {}
    for index, room in ipairs(building.kind.rooms) do
        local items = {}
        for place, placed in ipairs(room.items) do
            items[place] = { id = placed.item.id, Lv = placed.level }
        end
        local built = index <= building.kind.comes_with
        rooms[index] = { id = room.id, isBuilt = flag(built), items = items }
    end
    return { id = building.kind.id, isBuilt = flag(building.built), rooms = rooms, workers = {} }
end

local function map_record(site)
    local buildings = {}
    for index, building in ipairs(site.buildings) do
        buildings[index] = building_record(building)
    end
    return {
        id = site.campus.id, money = site.campus.start_money or 0,
        isUnLocked = flag(site.campus.unlocked), graduationNum = 0, doubleIncomeTime = 0,
        offLineHour = START_HOUR, buildings = buildings,
    }
end

function initial_save.of(sites)
    local maps = {}
    for index, site in ipairs(sites) do
        maps[index] = map_record(site)
    end
    return {
        diamond = START_DIAMONDS, money = 0, offLineHour = START_HOUR, guideStepId = GUIDE_STEP,
        maps = maps,
    }
end

return initial_save
