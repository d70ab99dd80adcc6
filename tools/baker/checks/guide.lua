-- Refuses a tutorial that lacks a sequence the code starts, or names a text or room that is absent.
local FILE = "content/tables/guide.lua"

-- The campus on which each of those sequences runs.
local CAMPUS_OF = { 1, 1, 1, 1, [100] = 1, [200] = 1, [300] = 1, [303] = 2 }
-- As many characters as the speech box shows at full size.
local LONGEST_LINE = 42
local NAMES_A_ROOM = { Room = true, Building = true, Built = true, Level = true, Staffed = true }

local function find(list, id)
    for _, record in ipairs(list) do
        if record.id == id then
            return record
        end
    end
end

local function has_room(campus, data)
    local skipped = tonumber(data[3])
    for _, building in ipairs(campus.buildings) do
        if building.id == tonumber(data[2]) then
            if skipped == 0 then
                return building.rooms[tonumber(data[4]) + 1] ~= nil
            end
            skipped = skipped - 1
        end
    end
    return false
end

local function fault_of_line(baker, line)
    local number = line:match("^text_(%d+)$")
    if number then
        return not find(baker.resources["Config/textConfig"], tonumber(number)) and "a missing text"
    end
    local length = utf8.len((line:gsub("<.->", "")))
    return (length == 0 or length > LONGEST_LINE) and "a line that is empty or too long"
end

local function fault_of(baker, campus, step)
    if step.guideType == "Dialog" then
        return fault_of_line(baker, step.data[1])
    end
    for _, data in ipairs({ step.data, step.goal }) do
        if NAMES_A_ROOM[data[1]] and not has_room(campus, data) then
            return "a room that its campus lacks"
        end
    end
end

return function(baker)
    local sequences = baker.resources["Config/guideConfig"]
    for id in pairs(CAMPUS_OF) do
        if not find(sequences, id) then
            baker.complain(FILE, "sequence %d is missing", id)
        end
    end
    local campuses = baker.resources["Config/initSaveConfig"].maps
    for _, sequence in ipairs(sequences) do
        for index, step in ipairs(sequence.steps) do
            local fault = fault_of(baker, find(campuses, CAMPUS_OF[sequence.id] or 1), step)
            if fault then
                baker.complain(FILE, "step %d of sequence %d has %s", index, sequence.id, fault)
            end
        end
    end
end
