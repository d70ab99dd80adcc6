-- Plays each campus's tasks through in order, from the initial save, and refuses one that needs
-- something the campus lacks or that no task before it has asked for. So the tasks alone earn the
-- stars that the next campus needs.
local catalogue = require("baker.catalogue")
local economy = require("lib.economy")
local ids = require("lib.ids")

local MOST_STARS = 5

local function copy(value)
    if type(value) ~= "table" then
        return value
    end
    local result = {}
    for key, member in pairs(value) do
        result[key] = copy(member)
    end
    return result
end

local function by_id(list)
    local records = {}
    for _, record in ipairs(list) do
        records[record.id] = record
    end
    return records
end

local ITEMS, ROOMS = by_id(catalogue.item_list), by_id(catalogue.room_list)

-- The records of the rooms that are open, and of their items, that pass the test.
local function open_rooms(campus, test)
    local rooms = {}
    for _, building in ipairs(campus.buildings) do
        for _, room in ipairs(building.isBuilt == 1 and building.rooms or {}) do
            rooms[#rooms + 1] = room.isBuilt == 1 and test(ROOMS[room.id]) and room or nil
        end
    end
    return rooms
end

local function open_items(campus, test)
    local items = {}
    for _, room in ipairs(open_rooms(campus, function() return true end)) do
        for _, item in ipairs(room.items) do
            items[#items + 1] = test(item, ROOMS[room.id]) and item or nil
        end
    end
    return items
end

local function raise(campus, room_key, item_key, count, level)
    local items = open_items(campus, function(item, room)
        return room.key == room_key and ITEMS[item.id].key == item_key
    end)
    for index = 1, math.min(count, #items) do
        items[index].Lv = math.max(items[index].Lv, level)
    end
    return #items >= count and level <= catalogue.items[item_key].top_level
end

-- Builds the room if it is the next one of a built building.
local function build_next_room(campus, id)
    for _, building in ipairs(campus.buildings) do
        for _, room in ipairs(building.isBuilt == 1 and building.rooms or {}) do
            if room.isBuilt ~= 1 then
                if room.id ~= id then
                    break
                end
                room.isBuilt = 1
                return true
            end
        end
    end
    return false
end

local function stars(campus)
    local levels, top_levels = 0, 0
    for _, item in ipairs(open_items(campus, function() return true end)) do
        levels = levels + item.Lv
    end
    for _, building in ipairs(campus.buildings) do
        for _, room in ipairs(building.rooms) do
            top_levels = top_levels + #room.items * economy.TOP_LEVEL
        end
    end
    return MOST_STARS * levels / top_levels
end

local function is_visited(item_key, room)
    for _, use in ipairs(room.visit and room.visit.uses or {}) do
        if use[1] == item_key then
            return true
        end
    end
    return false
end

-- Each does a task, and says whether that was possible.
local DOERS = {
    build = function(campus, task)
        local left = task.count
        for _, building in ipairs(campus.buildings) do
            if left > 0 and building.id == catalogue.buildings[task.build].id then
                building.isBuilt, left = 1, left - 1
            end
        end
        return left == 0
    end,
    open = function(campus, task)
        local wanted = catalogue.rooms[task.open]
        while #open_rooms(campus, function(room) return room == wanted end) < task.count do
            if not build_next_room(campus, wanted.id) then
                return false
            end
        end
        return true
    end,
    buy = function(campus, task)
        return raise(campus, task.room, task.buy, task.count, 1)
    end,
    upgrade = function(campus, task)
        return raise(campus, task.room, task.upgrade, task.count, task.level)
    end,
    hire = function(campus, task, baker)
        local role = by_id(baker.resources["Config/roleConfig"])[ids.role[task.hire]]
        local places = 0
        for _, id in ipairs(role.targetItemIds) do
            places = places + #open_items(campus, function(item) return item.id == id
                and item.Lv > 0 end)
        end
        return role.isNeedZhaoMu and places >= task.count
    end,
    use = function(campus, task)
        local key = type(task.use) == "table" and task.use[1] or task.use
        return #open_items(campus, function(item, room)
            return ITEMS[item.id].key == key and item.Lv > 0 and is_visited(key, room)
        end) > 0
    end,
    graduate = function(campus)
        return #open_rooms(campus, function(room) return room.type == "classroom" end) > 0
    end,
    unlock = function(campus, task, baker)
        local wanted = by_id(baker.resources["Config/mapConfig"])[task.unlock]
        return wanted and stars(campus) >= wanted.needStar
    end,
}

return function(baker)
    local campuses = by_id(copy(baker.resources["Config/initSaveConfig"].maps))
    for tasks, file in baker.each("tasks") do
        for id, task in ipairs(tasks) do
            for kind, doer in pairs(DOERS) do
                if task[kind] and not doer(campuses[tasks.campus], task, baker) then
                    baker.complain(file, "task %d cannot be done after those before it", id)
                end
            end
        end
    end
end
