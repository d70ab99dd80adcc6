-- Refuses a room whose visit could leave a student waiting for something that is not there.
local activities = require("tables.activities")
local catalogue = require("baker.catalogue")

local STEPS = { wander = true, queue = true, leave = true }
local GUESTS = { student = true, anyone = true }

local function best_level(room, key)
    local best
    for _, placed in ipairs(room.items) do
        if placed.item.key == key then
            best = math.max(best or 0, placed.level)
        end
    end
    return best
end

local function has_point(item, for_guests)
    for _, point in ipairs(item.points) do
        if (GUESTS[point.role] or false) == for_guests then
            return true
        end
    end
    return false
end

local function check_use(refuse, room, use, uses)
    local item = catalogue.items[use[1]]
    if not best_level(room, item.key) or not has_point(item, true) then
        refuse("the visit uses %s, which has no place for a student here", item.key)
    end
    if use.ends == "served" and not has_point(item, false) then
        refuse("%s has no place for whoever serves", item.key)
    end
    if use.busy == "queue" and not room.line then
        refuse("students queue for %s, but the room has no line", item.key)
    end
    for _, follower in ipairs({ use.next, use.busy }) do
        if not (STEPS[follower] or uses[follower]) then
            refuse("%s leads to %s, which the visit does not use", item.key, follower)
        end
    end
end

-- A queue waits for one kind of item, so a kind that students can be sent to unasked must come
-- with the room. So must the first start item, or a new room would do nothing.
local function check_fresh_room(refuse, room, uses)
    local function expect_bought(key)
        if best_level(room, key) == 0 then
            refuse("%s must start at level 1", key)
        end
    end
    expect_bought(room.visit.starts[1])
    for _, use in ipairs(room.visit.uses) do
        for _, follower in ipairs({ use.next, use.busy }) do
            if uses[follower] and uses[follower].busy == "queue" then
                expect_bought(follower)
            end
        end
    end
end

local function check_visit(refuse, room)
    local uses = {}
    for _, use in ipairs(room.visit.uses) do
        uses[use[1]] = use
    end
    for _, use in ipairs(room.visit.uses) do
        check_use(refuse, room, use, uses)
    end
    for _, key in ipairs(room.visit.starts) do
        if not uses[key] then
            refuse("the visit starts with %s, which it does not use", key)
        end
    end
    check_fresh_room(refuse, room, uses)
end

local function check_supervisor(refuse, room)
    for _, item in ipairs(catalogue.item_list) do
        local needed = item.speeds_sweeping or item.key == "toilet" or item.key == "dorm_basin"
        if needed and (best_level(room, item.key) or 0) == 0 then
            refuse("the supervisor needs %s at level 1", item.key)
        end
    end
end

-- A student goes to a room of the own building without asking whether it is built.
local function check_building(baker, building)
    for index, room in ipairs(building.rooms) do
        local assumed = room.supervisor or room.visit and room.visit.room == "own_building"
        if assumed and index > building.comes_with then
            baker.complain(building.file, "%s must come with the building", room.key)
        end
    end
end

return function(baker)
    local visited = {}
    for _, activity in ipairs(activities) do
        visited[activity[1]] = true
    end
    for _, room in ipairs(catalogue.room_list) do
        local function refuse(...)
            baker.complain(room.file, ...)
        end
        if room.visit then
            check_visit(refuse, room)
        elseif visited[room.type] then
            refuse("students come here, but the room has no visit")
        end
        if room.supervisor then
            check_supervisor(refuse, room)
        end
    end
    for _, building in ipairs(catalogue.building_list) do
        check_building(baker, building)
    end
end
