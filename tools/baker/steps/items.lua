-- The item table, from content/items/.
local actions = require("tables.actions")
local catalogue = require("baker.catalogue")
local economy = require("lib.economy")
local ids = require("lib.ids")
local props = require("tables.props")

local NO_PROPS = "Dj_000"
local SPEEDS_SWEEPING = -1

local function prop_text(keys)
    local names = {}
    for index, key in ipairs(keys) do
        names[index] = assert(props[key], "there is no prop called " .. key)
    end
    return #names > 0 and table.concat(names, ",") or NO_PROPS
end

-- A point holds the same props whichever of its actions is drawn, so they are the first one's.
local function point_row(point)
    local numbers, held = {}, nil
    for index, key in ipairs(point.actions) do
        local action = assert(actions[key], "there is no action called " .. key)
        numbers[index] = action.id
        held = held or prop_text(action.props or {})
        assert(held == prop_text(action.props or {}), key .. " needs other props than the first")
    end
    return {
        RoleId = point.role_id, ActionName = table.concat(numbers, "|"), WorkingObj = held,
        AfterObj = prop_text({ point.keeps }),
    }
end

local function improved_ids(item)
    local numbers = { item.speeds_sweeping and SPEEDS_SWEEPING or nil }
    for _, name in ipairs(item.improves or {}) do
        local before = #numbers
        for _, other in ipairs(catalogue.item_list) do
            if other.key == name or other.group == name then
                numbers[#numbers + 1] = other.id
            end
        end
        assert(#numbers > before, "there is no item or group called " .. name)
    end
    return numbers
end

local function level_row(item, level)
    local figures = economy.level(item, level)
    local needs, amounts = {}, {}
    for need, amount in pairs(figures.gives) do
        needs[#needs + 1] = ids.need[need]
        amounts[ids.need[need]] = amount
    end
    table.sort(needs)
    return {
        level = level, cost = figures.cost, price = figures.earns, time = figures.seconds,
        valueIds = needs, values = catalogue.ids(needs, amounts),
    }
end

local function item_row(item)
    local row = {
        id = item.id, name = item.name, des = item.description, icon = item.key,
        fileName = item.file_name, interactID = improved_ids(item), points = {},
        datachangearray = {},
    }
    for index, point in ipairs(item.points) do
        row.points[index] = point_row(point)
    end
    for level = 1, item.top_level do
        row.datachangearray[level] = level_row(item, level)
    end
    return row
end

return function(baker)
    baker.emit("Config/itemConfig", catalogue.rows(catalogue.item_list, item_row), "content/items")
end
