local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local schoolroom = require("lib.schoolroom")

local function model(level)
    local style = f.style(level)
    local tablet = {
        s.box({ 1.2, 0.8, 0.08 }, { 0, 0, 0 }, style.metal),
        s.move({ 0, 0.08, 0.06 }, f.picture(1.04, 0.64)),
    }
    local satchel = {
        s.box({ 0.36, 0.9, 0.85 }, { 0, 0, 0 }, c.red, { taper = 0.8 }),
        s.box({ 0.12, 0.4, 0.55 }, { -0.2, 0.08, 0 }, c.yellow),
    }
    return {
        f.desk(level, 4.6, schoolroom.SEATS),
        schoolroom.at_each_seat(0.5, function(index)
            return schoolroom.open_book(index == 1 and c.blue or c.red)
        end),
        level == 5 and schoolroom.at_each_seat(1.15,
            s.group({ detail = true, rotation = { -20, 0, 0 } }, tablet)),
        s.move({ 0, f.TOP, -1.1 }, {
            level >= 2 and level <= 4 and s.move({ 1.8, 0, 0 }, f.book_pile(level - 1)),
            level >= 3 and level <= 4 and s.move({ -1.85, 0, 0 }, schoolroom.brushes(c.teal)),
            level >= 4 and f.desk_lamp(level),
        }),
        level >= 2 and s.detail(s.move({ -2.35, 0.85, -0.8 }, satchel)),
    }
end

return {
    id = 1010,
    name = "课桌",
    description = "桌上刻着一个“早”字，桌斗里藏着早饭。",
    group = "desks",
    cost = 40,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 } },
    footprint = { 4.6, 3.2 },
    points = {
        { act = { -1.15, 0, 0.8 }, facing = 180, walk = { -1.15, 2.5 }, action = "write" },
        { act = { 1.15, 0, 0.8 }, facing = 180, walk = { 1.15, 2.5 }, action = "read" },
    },
    finish = "scholar",
    model = model,
}
