local s, f = require("lib.shapes"), require("lib.furniture")
local schoolroom = require("lib.schoolroom")

local function model(level)
    local style = f.style(level)
    return {
        f.desk(level, 4.6, schoolroom.SEATS),
        schoolroom.at_each_seat(1.1, f.monitor(level)),
        schoolroom.at_each_seat(0.3, f.keyboard(level)),
        -- The partitions of the two booths.
        level >= 2 and s.row(level >= 4 and 3 or 1, { 2.22, 0, 0 },
            s.box({ 0.12, 1.3, 1.5 }, { 0, f.TOP, -0.8 }, style.accent)),
        level == 5 and s.box({ 4.6, 1.9, 0.1 }, { 0, f.TOP, -1.55 }, style.soft),
    }
end

return {
    id = 2018,
    name = "电子阅览桌",
    description = "搜的是菜谱，看的是吃播。",
    cost = 110,
    earns = 3.6,
    seconds = { 8, 6 },
    gives = { mood = 10, study = { 3, 6 } },
    footprint = { 4.6, 3.2 },
    points = {
        { act = { -1.15, 0, 0.8 }, facing = 180, walk = { -1.15, 2.5 }, action = "type" },
        { act = { 1.15, 0, 0.8 }, facing = 180, walk = { 1.15, 2.5 }, action = "type" },
    },
    finish = "scholar",
    model = model,
}
