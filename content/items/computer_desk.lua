local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local schoolroom = require("lib.schoolroom")

local function model(level)
    local style = f.style(level)
    return {
        f.desk(level, 4.6, schoolroom.SEATS),
        schoolroom.at_each_seat(1.08, f.monitor(level)),
        schoolroom.at_each_seat(0.3, f.keyboard(level)),
        level >= 2 and s.detail({
            s.box({ 0.55, 1.2, 1 }, { 0, 0, -0.7 }, style.shell),
            s.glow(s.panel({ 0.3, level * 0.15 }, { 0, 0.25, -0.18 }, c.lime)),
        }),
        level >= 4 and s.detail(s.box({ 0.1, 1, 1.3 }, { 0, f.TOP, -0.9 }, style.soft)),
        level == 5 and s.glow(s.panel({ 4.6, 0.1 }, { 0, 1.82, 0.02 }, c.screen)),
    }
end

return {
    id = 1014,
    name = "机房电脑",
    description = "进门先穿鞋套，开机先找扫雷。",
    group = "desks",
    cost = 90,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, mood = 1 },
    footprint = { 4.6, 3.2 },
    points = {
        { act = { -1.15, 0, 0.8 }, facing = 180, walk = { -1.15, 2.5 }, action = "type" },
        { act = { 1.15, 0, 0.8 }, facing = 180, walk = { 1.15, 2.5 }, action = { "type", "game" } },
    },
    finish = "neon",
    model = model,
}
