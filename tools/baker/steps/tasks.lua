-- The task table, from content/tasks/. A task's goal is worded here, from what it asks for.
local catalogue = require("baker.catalogue")
local economy = require("lib.economy")
local ids = require("lib.ids")
local theme = require("lib.ui.theme")

local MONEY, DIAMONDS = 1, 2
-- A task's text has the number campus * TEXTS_PER_CAMPUS + id.
local TEXTS_PER_CAMPUS = 10000
-- A `perfect` task gives back this share of the top level's price, in round sums.
local REFUND, ROUND_SUM = 0.25, 100

local function several(count, unit)
    return count > 1 and count .. unit or ""
end

local function item_goal(task, key, level, wording)
    local room, item = catalogue.rooms[task.room], catalogue.items[key]
    return 3, { room.id, item.id, task.count, level }, wording(item.name), room.name
end

local function name_of_role(key)
    for _, role in ipairs(require("tables.roles")) do
        if role[1] == key then
            return role.name
        end
    end
end

-- Each gives the task's type, its target data, its goal in a few words, and perhaps where.
local KINDS = {
    build = function(task)
        local building = catalogue.buildings[task.build]
        local verb = task.count > 1 and "拥有" or "建造"
        return 1, { building.id, task.count }, verb .. several(task.count, "栋") .. building.name
    end,
    open = function(task)
        local room = catalogue.rooms[task.open]
        local verb = task.count > 1 and "拥有" or "开设"
        return 2, { room.id, task.count }, verb .. several(task.count, "间") .. room.name
    end,
    buy = function(task)
        return item_goal(task, task.buy, 1, function(name)
            return task.count > 1 and ("%s添到%d件"):format(name, task.count) or "添置" .. name
        end)
    end,
    upgrade = function(task)
        return item_goal(task, task.upgrade, task.level, function(name)
            return ("%s%s升到%d级"):format(several(task.count, "件"), name, task.level)
        end)
    end,
    hire = function(task)
        local role = ids.role[task.hire]
        local verb = task.count > 1 and "拥有" or "招聘"
        return 4, { role, task.count }, verb .. several(task.count, "名") .. name_of_role(task.hire)
    end,
    use = function(task)
        local keys = type(task.use) == "table" and task.use or { task.use }
        local items = table.concat(catalogue.ids(keys, catalogue.items), "|")
        return 5, { items, task.count }, ("%s%d次"):format(task.call, task.count)
    end,
    graduate = function(task)
        return 6, { task.graduate }, ("培养%d名毕业生"):format(task.graduate)
    end,
    unlock = function(task)
        return 7, { task.unlock }, "解锁新校区"
    end,
}

local function count_on_campus(campus, room_id, item_id)
    local count = 0
    for _, building in ipairs(campus.buildings) do
        for _, room in ipairs(building.rooms) do
            for _, item in ipairs(room.id == room_id and room.items or {}) do
                count = count + (item.id == item_id and 1 or 0)
            end
        end
    end
    return count
end

-- Makes a `perfect` task the `upgrade` that it is short for.
local function spell_out(task, campus)
    local item = catalogue.items[task.perfect]
    task.upgrade, task.level = task.perfect, item.top_level
    task.count = count_on_campus(campus, catalogue.rooms[task.room].id, item.id)
    assert(task.count > 0, "the campus has no such item in such a room")
    if not (task.money or task.diamonds) then
        local refund = REFUND * task.count * economy.level(item, task.level).cost
        task.money = math.ceil(refund / ROUND_SUM) * ROUND_SUM
    end
end

local function goal_of(task)
    task.count = task.count or 1
    for key in pairs(task) do
        if KINDS[key] then
            return KINDS[key](task)
        end
    end
    error("it asks for nothing", 0)
end

local function task_row(task, id, text_id, campus)
    if task.perfect then
        spell_out(task, campus)
    end
    local task_type, target, goal, place = goal_of(task)
    local row = {
        id = id, taskType = task_type, targetData = table.concat(target, ","),
        des = "text_" .. text_id, minDes = goal,
        awardType = task.money and MONEY or DIAMONDS,
        awardValue = assert(task.money or task.diamonds, "it has no award"),
    }
    local heading = place and ("%s：%s"):format(place, goal) or goal
    return row, ("%s\n<size=21><color=%s>%s</color></size>"):format(heading, theme.muted, task[1])
end

return function(baker)
    local campuses, texts = {}, baker.resources["Config/textConfig"]
    for tasks, file in baker.each("tasks") do
        local rows, campus = {}, baker.resources["Config/initSaveConfig"].maps[tasks.campus]
        for id, task in ipairs(tasks) do
            local text_id = tasks.campus * TEXTS_PER_CAMPUS + id
            local ok, row, text = pcall(task_row, task, id, text_id, campus)
            if ok then
                rows[#rows + 1], texts[#texts + 1] = row, { id = text_id, cn = text }
            else
                baker.complain(file, "task %d: %s", id, row)
            end
        end
        campuses[#campuses + 1] = { id = tasks.campus, tasks = rows }
    end
    baker.emit("Config/taskConfig", campuses, "content/tasks")
end
