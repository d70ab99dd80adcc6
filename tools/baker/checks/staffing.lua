-- Refuses roles and timetables that break what the spawner and the staff take for granted.
local actions = require("tables.actions")
local catalogue = require("baker.catalogue")
local roles = require("tables.roles")
local timetables = require("tables.timetables")

local ROLES_FILE = "content/tables/roles.lua"
local TIMETABLES_FILE = "content/tables/timetables.lua"

-- The staff that the spawner creates, and the timetable entry each keeps.
local SHIFTS = {
    courier = "parcels", cashier = "shopping", teacher = "classes", doctor = "doctor",
    cook = "meals", server = "meals", registrar = "registration", librarian = "library",
}
-- These play their action once for each customer, and wait for the clip to end.
local ACTS_ONCE = { courier = true, server = true }
local STAFFED_ROOM_TYPES = { "canteen", "shop", "parcels", "clinic", "office", "library" }

local function check_work_item(baker, role, item)
    local places = 0
    for _, point in ipairs(item.points) do
        if point.role == role then
            places = places + 1
            if actions[point.actions[1]].once ~= ACTS_ONCE[role] then
                baker.complain(item.file, "the %s's action must %s", role,
                    ACTS_ONCE[role] and "play once" or "loop")
            end
        end
    end
    if places ~= 1 then
        baker.complain(item.file, "needs one point for the %s, not %d", role, places)
    end
end

local function check_roles(baker)
    local recruits, staffed = {}, {}
    for _, role in ipairs(roles) do
        local name = role[1]
        if role.buildings and not SHIFTS[name] then
            baker.complain(ROLES_FILE, "the %s is given work, but is never spawned", name)
        end
        for _, key in ipairs(role.items or {}) do
            check_work_item(baker, name, catalogue.items[key])
        end
        for _, key in ipairs(role.buildings or {}) do
            if role.fee and recruits[key] then
                baker.complain(ROLES_FILE, "%s hires both %s and %s", key, recruits[key], name)
            end
            recruits[key] = role.fee and name or recruits[key]
            for _, room in ipairs(catalogue.buildings[key].rooms) do
                staffed[room.type] = true
            end
        end
    end
    for _, room_type in ipairs(STAFFED_ROOM_TYPES) do
        if not staffed[room_type] then
            baker.complain(ROLES_FILE, "nobody works in a room of the type %s", room_type)
        end
    end
end

local function crosses_midnight(hours)
    return hours[1] > hours[2]
end

local function check_times(baker, times, is_staffed)
    local name = times[1]
    for _, hours in ipairs(times.hours) do
        local outside = hours[1] < times.open[1] or hours[2] > times.open[2]
        if name == "sleep" and not crosses_midnight(hours) then
            baker.complain(TIMETABLES_FILE, "sleep must run past midnight")
        elseif is_staffed and (crosses_midnight(times.open) or crosses_midnight(hours)) then
            baker.complain(TIMETABLES_FILE, "%s has staff, so it must not run past midnight", name)
        elseif is_staffed and outside then
            baker.complain(TIMETABLES_FILE, "%s has hours when its staff are away", name)
        end
    end
end

return function(baker)
    check_roles(baker)
    local staffed = {}
    for _, entry in pairs(SHIFTS) do
        staffed[entry] = true
    end
    for _, day in ipairs(timetables.campuses) do
        for _, times in ipairs(day) do
            check_times(baker, times, staffed[times[1]])
        end
    end
end
