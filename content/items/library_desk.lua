local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local schoolroom = require("lib.schoolroom")

local function model(level)
    local style = f.style(level)
    local function on_top(x, z, part)
        return s.move({ x, f.TOP, z }, part)
    end
    local open_book = s.mirror(s.cutout({ { 0.04, 0 }, { 0.7, 0.15 }, { 0.7, 0.95 },
        { 0.04, 0.8 } },
        0, { 0, 0.55, 1.68 }, c.white))
    local bell = s.detail(s.dome(0.22, { 0, 0, 0 }, c.gold, { sides = 6 }))
    return {
        s.move({ 0, 0, 0.8 }, f.counter(level, 4.4, 1.8, 1)),
        s.detail(open_book),
        s.move({ 0, 0, -0.9 }, f.chair(level)),
        on_top(0, 0.45, schoolroom.open_book(c.red)),
        on_top(-1.55, 0.7, f.book_pile(math.min(level + 1, 5))),
        level >= 2 and on_top(0.6, 1.35, bell),
        level == 3 and on_top(1.6, 0.7, f.pot_plant(style.accent)),
        level >= 4 and on_top(1.65, 0.7, f.desk_lamp(level)),
        level >= 4 and s.move({ -1.6, 0, -0.9 }, {
            s.box({ 1.1, 1.5, 1.4 }, { 0, 0, 0 }, style.accent),
            s.move({ 0, 1.5, 0 }, f.books(1, level)),
        }),
        level == 5 and s.mirror(s.move({ 1.35, 1.05, 1.68 }, f.star(0.36))),
    }
end

return {
    id = 2017,
    name = "借阅前台",
    description = "“嘘——”是这里的问候语。",
    cost = 120,
    earns = 4,
    seconds = { 2.5, 1.4 },
    gives = { mood = 6, study = { 3, 6 } },
    footprint = { 4.4, 3.4 },
    points = {
        { act = { 0, 0, 2.5 }, facing = 180, action = "talk" },
        {
            role = "librarian", act = { 0, 0, -0.9 }, facing = 0, walk = { 0, -2.6 },
            action = "stamp",
        },
    },
    finish = "jade",
    model = model,
}
