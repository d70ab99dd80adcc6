-- The configuration tables that come from content/tables/.
local catalogue = require("baker.catalogue")
local ids = require("lib.ids")

local LIMITS = { period = 1, day = 2, hours = 3 }
local LOGIN_REWARDS = { money = 0, diamond = 1, card = 2 }
local SOUND_LOOPS = 1
local GENERAL_TIPS = 4

local function each_row(convert)
    return function(list)
        local rows = {}
        for index, entry in ipairs(list) do
            rows[index] = convert(entry, index)
        end
        return rows
    end
end

local function each_key(convert)
    return function(entries)
        local rows = {}
        for key, entry in pairs(entries) do
            rows[#rows + 1] = convert(entry, key)
        end
        table.sort(rows, function(a, b) return a.id < b.id end)
        return rows
    end
end

local function as_written(rows)
    return rows
end

local function action_row(action)
    return {
        id = action.id, aniName = action.clip, aniLoop = not action.once,
        sound = action.sound or "", soundPos = action.once and 0 or SOUND_LOOPS,
    }
end

local function role_row(role)
    return {
        id = ids.role[role[1]], name = role.name, des = role.description,
        isNeedZhaoMu = role.fee ~= nil, guYongCost = role.fee or 0, hourCost = role.wage or 0,
        targetBuildIds = catalogue.ids(role.buildings, catalogue.buildings),
        targetItemIds = catalogue.ids(role.items, catalogue.items),
    }
end

local function hours_text(hours)
    return table.concat(hours, "~")
end

local function timetable_rows(timetables)
    local function entry_row(times)
        local entry = timetables.entries[times[1]]
        return {
            id = ids.schedule[times[1]], name = entry.name, des = entry.description,
            impactRoomTypes = catalogue.ids(entry.rooms, ids.room_type),
            openCLoseTime = hours_text(times.open),
            businessTime = each_row(hours_text)(times.hours),
        }
    end
    return each_row(function(day, campus)
        return { id = campus, schedule = each_row(entry_row)(day) }
    end)(timetables.campuses)
end

local function activity_row(activity)
    return {
        roomType = ids.room_type[activity[1]], priority = activity.priority,
        targetProperties = catalogue.ids(activity.needs, ids.need),
        roomLimitType = activity.limit and assert(LIMITS[activity.limit], "unknown limit") or 0,
    }
end

local function tips_row(tips, need)
    return { id = need == "general" and GENERAL_TIPS or ids.need[need], tips = tips }
end

local function bubble_row(set)
    return {
        id = ids.bubble[set[1]], probit = set.chance, dialogStrings = set.lines,
        roomType = set.room and ids.room_type[set.room] or -1,
        propId = set.need and ids.need[set.need] or -1,
    }
end

local function login_row(reward, day)
    local kind = assert(LOGIN_REWARDS[reward[1]], "unknown reward")
    return { id = day, rewardType = kind, rewardId = { reward.card or 0 }, count = reward[2] }
end

local function text_row(text, id)
    return { id = id, cn = text }
end

-- The file, the resource it becomes, and how.
local TABLES = {
    { "actions", "actionConfig", each_key(action_row) },
    { "activities", "studentActivities", each_row(activity_row) },
    { "bubbles", "dialogBubbleConfig", each_row(bubble_row) },
    { "campuses", "mapConfig", as_written },
    { "guide", "guideConfig", as_written },
    { "login_rewards", "sevenLoginConfig", each_row(login_row) },
    { "meshes", "meshConfig", as_written },
    { "roles", "roleConfig", each_row(role_row) },
    { "texts", "textConfig", each_key(text_row) },
    { "timetables", "schedule", timetable_rows },
    { "tips", "tipsConfig", each_key(tips_row) },
}

return function(baker)
    for _, entry in ipairs(TABLES) do
        local name, resource, convert = table.unpack(entry)
        local file = ("content/tables/%s.lua"):format(name)
        local ok, rows = pcall(convert, (require("tables." .. name)))
        if ok then
            baker.emit("Config/" .. resource, rows, file)
        else
            baker.complain(file, "%s", rows)
        end
    end
end
