-- The room, event and building tables, and each room's fixed ornaments.
local catalogue = require("baker.catalogue")
local ids = require("lib.ids")
local shapes = require("lib.shapes")

local ROOM_CHOICES = { any = 0, own = 1, own_building = 2 }
local STEPS = { wander = 0, queue = 3, leave = 5 }
local ENDINGS = {
    timed = 1, morning = 2, next_is_free = 3, served = 4, lesson = 5, any_is_free = 6,
}
local FREE_POINT, OWN_BED = 1, 3
local NO_LABEL, CIRCLE, NEED_BARS = 0, 1, 2
local YIELDS_MONEY, YIELDS_NEEDS, YIELDS_BOTH = 1, 2, 4

local function shared_fields(record)
    return {
        id = record.id, name = record.name, des1 = record.description, des2 = record.description,
        cost = record.cost, properties = catalogue.ids(record.needs, ids.need),
    }
end

local function room_row(room)
    local row = shared_fields(room)
    row.type = room.type_id
    row.itemIDs = {}
    for index, placed in ipairs(room.items) do
        row.itemIDs[index] = placed.item.id
    end
    return row
end

local function building_row(building)
    local row = shared_fields(building)
    -- The clock reads a building's hours from its first room, so one without rooms borrows one.
    row.roomIds = building.hours_of and { catalogue.rooms[building.hours_of].id }
        or catalogue.ids(building.rooms)
    return row
end

local function target(name)
    return STEPS[name] or catalogue.items[name].id
end

local function yield(use, item)
    if use.pays then
        return item.gives and YIELDS_BOTH or YIELDS_MONEY
    end
    return item.gives and YIELDS_NEEDS or 0
end

local function use_row(use)
    local item = catalogue.items[use[1]]
    return {
        targetItemId = item.id, useCount = use.times or -1,
        itemGetType = use.own and OWN_BED or FREE_POINT,
        conditionType = assert(ENDINGS[use.ends], "a use cannot end by " .. tostring(use.ends)),
        successTarget = target(use.next), failedTarget = target(use.busy),
        headUIType = not item.seconds and NO_LABEL or item.gives and NEED_BARS or CIRCLE,
        addValueType = yield(use, item),
    }
end

local function event_row(room)
    local visit = room.visit
    if not visit then
        return nil
    end
    local row = {
        roomId = room.id, isHaveIdle = visit.wanders_first or false, events = {},
        roomGetType = assert(ROOM_CHOICES[visit.room or "any"], "unknown choice of room"),
        startTargetItemIds = catalogue.ids(visit.starts, catalogue.items),
    }
    for index, use in ipairs(visit.uses) do
        row.events[index] = use_row(use)
    end
    return row
end

local function emit_decor(baker, room)
    local parts, boxes = {}, {}
    for index, placed in ipairs(room.ornaments) do
        local ornament = placed.item
        local at = { placed.at[1], 0, placed.at[2] }
        parts[index] = shapes.move(at, ornament.model(placed, index + room.id), placed.turn)
        if ornament.blocks then
            local box = { center = placed.at, size = ornament.footprint, rotation = placed.turn }
            boxes[#boxes + 1] = box
        end
    end
    local model = "Models/RoomDecor/" .. room.key
    baker.emit(model, shapes.model(parts), room.file)
    baker.emit(room.decor, {
        name = "Decor",
        components = {
            { type = "MeshRenderer", model = model, material = "Material/Indoor" },
            #boxes > 0 and { type = "WalkCut", boxes = boxes } or nil,
        },
    }, room.file)
end

return function(baker)
    local rooms, buildings = catalogue.room_list, catalogue.building_list
    baker.emit("Config/roomConfig", catalogue.rows(rooms, room_row), "content/rooms")
    baker.emit("Config/eventConfig", catalogue.rows(rooms, event_row), "content/rooms")
    local building_rows = catalogue.rows(buildings, building_row)
    baker.emit("Config/buildingConfig", building_rows, "content/buildings")
    for _, room in ipairs(rooms) do
        emit_decor(baker, room)
    end
end
