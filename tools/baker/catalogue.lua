-- Every item, room and building of content/, by file name, with names resolved to records and
-- defaults filled in (docs/adding-content.md). Steps, checks and campuses share this one copy.
--
-- Each record also has `key`, its file's name, and `file`, its path.
local baker = require("baker.baker")
local economy = require("lib.economy")
local ids = require("lib.ids")
local ornaments = require("lib.ornaments")

local catalogue = {}

local function load(folder, complete)
    local records, list = {}, {}
    for record, file, key in baker.each(folder) do
        record.key, record.file = key, file
        local ok, problem = pcall(complete, record)
        assert(ok, ("%s: %s"):format(file, problem))
        records[key] = record
        list[#list + 1] = record
    end
    table.sort(list, function(a, b) return a.id < b.id end)
    local function missing(_, key)
        error(("content/%s/%s.lua does not exist"):format(folder, tostring(key)), 2)
    end
    return setmetatable(records, { __index = missing }), list
end

local function complete_item(item)
    assert(item.model, "an item needs a model")
    item.file_name = item.key
    item.top_level = economy.TOP_LEVEL
    item.blocks = not (item.hung or item.flat)
    item.points = item.points or {}
    for _, point in ipairs(item.points) do
        point.role = point.role or "student"
        point.role_id = ids.role[point.role]
        point.actions = type(point.action) == "table" and point.action or { point.action }
        point.walk = point.walk or { point.act[1], point.act[3] }
    end
end

-- Turns `back = x` and `left = z`, which put a thing's back to a tall wall, into `at` and `turn`.
local function settle(placed, room)
    local depth = placed.item.footprint[2]
    if placed.back then
        placed.at, placed.turn = { placed.back, (room.size[2] - depth) / 2 }, 180
    elseif placed.left then
        placed.at, placed.turn = { (depth - room.size[1]) / 2, placed.left }, 90
    end
    placed.turn = placed.turn or 0
end

local function complete_room(room)
    room.type_id = ids.room_type[room.type]
    for _, placed in ipairs(room.items) do
        placed.item = catalogue.items[placed[1]]
        placed.level = placed.level or 0
        settle(placed, room)
    end
    room.ornaments = room.decor or {}
    for _, placed in ipairs(room.ornaments) do
        placed.item = assert(ornaments[placed[1]], "there is no ornament called " .. placed[1])
        placed.item.blocks = not (placed.item.hung or placed.item.flat)
        settle(placed, room)
    end
    room.decor = "Prefabs/RoomDecor/" .. room.key
end

local function complete_building(building)
    for index, key in ipairs(building.rooms) do
        building.rooms[index] = catalogue.rooms[key]
    end
    building.comes_with = building.comes_with or math.min(1, #building.rooms)
end

-- The lists are in the order of the ids.
catalogue.items, catalogue.item_list = load("items", complete_item)
catalogue.rooms, catalogue.room_list = load("rooms", complete_room)
catalogue.buildings, catalogue.building_list = load("buildings", complete_building)

-- The path of an item's template at a level.
function catalogue.template(item, level)
    return ("Prefabs/Items/%d/%s%d"):format(item.id, item.file_name, level)
end

-- The path of the model of one of the things that an item `shows`.
function catalogue.shown(item, name)
    assert(item.shows and item.shows[name], ("%s cannot show %s"):format(item.key, name))
    return ("Models/Items/%s/%s"):format(item.key, name)
end

-- Where a spot { x, z } of a placed item lies in its room.
function catalogue.in_room(placed, spot)
    local sin, cos = math.sin(math.rad(placed.turn)), math.cos(math.rad(placed.turn))
    return {
        placed.at[1] + spot[1] * cos + spot[2] * sin,
        placed.at[2] - spot[1] * sin + spot[2] * cos,
    }
end

-- The ids of records, or of their keys in `records`.
function catalogue.ids(list, records)
    local numbers = {}
    for index, entry in ipairs(list or {}) do
        local record = records and records[entry] or entry
        numbers[index] = type(record) == "table" and record.id or record
    end
    return numbers
end

-- A table's rows, one for each record that `convert` gives one for. A record that it fails on is
-- complained of by its file.
function catalogue.rows(list, convert)
    local rows = {}
    for _, record in ipairs(list) do
        local ok, row = pcall(convert, record)
        if ok then
            rows[#rows + 1] = row
        else
            baker.complain(record.file, "%s", row)
        end
    end
    return rows
end

return catalogue
