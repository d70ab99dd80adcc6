local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local schoolroom = require("lib.schoolroom")

local COVERS = { c.red, c.blue, c.green, c.orange }

local function model(level)
    local style = f.style(level)
    return {
        f.table(level, 5, 2.4),
        level >= 4 and s.quad({ 4.9, 0.7 }, { 0, f.TOP + 0.02, 0 }, style.accent),
        s.around(2, function(side)
            return s.row(2, { 2.4, 0, 0 }, function(seat)
                return {
                    s.move({ 0, 0, -2 }, f.chair(level)),
                    s.move({ 0, f.TOP, -0.75 }, schoolroom.open_book(COVERS[side * 2 + seat - 2])),
                }
            end)
        end),
        s.move({ 0, f.TOP, 0 }, level >= 3 and f.desk_lamp(level) or f.book_pile(level + 1)),
        level >= 4 and s.move({ 2, f.TOP, 0 }, f.book_pile(level - 2), 90, 0.8),
    }
end

return {
    id = 2021,
    name = "阅览桌",
    description = "书一翻开，睡意就来。",
    cost = 80,
    earns = 2.6,
    seconds = { 9, 7 },
    gives = { mood = 6, study = { 4, 8 } },
    footprint = { 5, 5.4 },
    points = {
        { act = { -1.2, 0, -2 }, facing = 0, walk = { -1.2, -3.6 }, action = "read" },
        { act = { 1.2, 0, -2 }, facing = 0, walk = { 1.2, -3.6 }, action = "read" },
        { act = { -1.2, 0, 2 }, facing = 180, walk = { -1.2, 3.6 }, action = "read" },
        { act = { 1.2, 0, 2 }, facing = 180, walk = { 1.2, 3.6 }, action = "read" },
    },
    finish = "jade",
    model = model,
}
