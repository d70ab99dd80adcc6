-- The steps that the tutorial is written in; docs/tutorial.md explains them. Each function gives a
-- row of the guide table, or a list of rows.
local ids = require("lib.ids")

local steps = {}

local ACCENT = "#F0661E"

local function texts(...)
    local list = {}
    for index, value in ipairs({ ... }) do
        list[index] = tostring(value)
    end
    return list
end

-- A place is { building, room }, or only { building } for its first room. Rooms and items count
-- from 1, and the building is the first of its kind.
local function address(kind, place, ...)
    return texts(kind, require("buildings." .. place[1]).id, 0, (place[2] or 1) - 1, ...)
end

local function flattened(entries, rows)
    for _, entry in ipairs(entries) do
        if entry.guideType then
            rows[#rows + 1] = entry
        else
            flattened(entry, rows)
        end
    end
    return rows
end

function steps.sequence(id, entries)
    return { id = id, steps = flattened(entries, {}) }
end

-- Words between asterisks stand out.
function steps.say(line)
    local text = line:gsub("%*(.-)%*", "<color=" .. ACCENT .. ">%1</color>")
    return { guideType = "Dialog", data = { text, "" } }
end

-- From close by, unless it is given a camera size.
function steps.look_at(place, size)
    return { guideType = "Flow", data = address("Room", place, size) }
end

-- Until "BaoDao" (at the desk), "ZhuCe" (registered) or "JinRuSuShe" (in the dormitory).
function steps.follow_student(target)
    return { guideType = "Flow", data = { "Student", target } }
end

function steps.tap_room(place)
    return { guideType = "Touch", data = address("Room", place) }
end

function steps.tap_building(place)
    return { guideType = "Touch", data = address("Building", place) }
end

local function control(path_type, component, path, ...)
    local panel, below = path:match("^([^/]+)(.*)$")
    return { guideType = "Touch", data = texts("UI", path_type, component, panel, below, ...) }
end

-- The path starts on the master canvas.
function steps.press(path, delay)
    return control("Static", "UIButton", path, delay or 0)
end

function steps.press_in_row(list, row, path)
    return control("Dynamic", "UIButton", list, row - 1, path)
end

function steps.select_item(item)
    local cells = "LvUpPanel/Container/BuildContent/BuildScroll/Content"
    return control("Dynamic", "UIToggle", cells, item - 1, "")
end

function steps.close_drawer()
    return control("Static", "UILvUpPanelCtrl", "LvUpPanel/Container/Close", 0)
end

-- The steps are left out when the goal is met as their sequence begins. An inner goal holds over an
-- outer one, so it must be met first.
function steps.unless(goal, entries)
    local rows = flattened(entries, {})
    for _, row in ipairs(rows) do
        row.goal = row.goal or goal
    end
    return rows
end

function steps.built(place)
    return address("Built", place)
end

function steps.at_level(place, item, level)
    return address("Level", place, item - 1, level)
end

function steps.staffed(place, role)
    return address("Staffed", place, ids.role[role])
end

function steps.claimed(count)
    return texts("Claimed", count)
end

return steps
