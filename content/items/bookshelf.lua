local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")
local schoolroom = require("lib.schoolroom")

local function model(level)
    local style = f.style(level)
    local boards = ({ 2, 3, 3, 4, 4 })[level]
    local height = boards * 1.15 + 0.1
    local function books(board)
        return s.row(2, { 2.85, 0, 0 }, function(bay)
            local width = math.min(2.5, 1.2 + level * 0.3 + (board + bay) % 2 * 0.5)
            return s.move({ 0, 0, 0.15 }, f.books(width, board * 2 + bay))
        end)
    end
    local ladder = {
        s.mirror(s.rod(0.06, { 0.35, 0, 0.9 }, { 0.35, height, 0.75 }, style.metal)),
        s.row(5, { 0, 0.85, -0.03 }, s.panel({ 0.7, 0.1 }, { 0, height / 2, 0.84 }, style.metal)),
    }
    return {
        f.shelves(level, { 5.9, height, 1.4 }, boards, books),
        s.box({ 0.16, height, 1.4 }, { 0, 0, 0 }, style.frame),
        s.move({ 0, height + 0.18, 0 }, {
            level >= 3 and {
                s.box({ 2.2, 0.95, 0.15 }, { 0, 0, 0.4 }, style.accent),
                s.move({ 0, 0.08, 0.5 }, food.emblem(c.gold), 0, 0.75),
            },
            level >= 2 and s.move({ 2.1, 0, 0 }, f.pot_plant(c.terracotta), 0, 1.2),
            level == 5 and s.move({ -2.1, 0, 0 }, schoolroom.globe(c.gold)),
        }),
        level >= 4 and s.detail(s.move({ -1.1, 0, 0 }, ladder)),
    }
end

return {
    id = 2020,
    name = "书架",
    description = "这里的书，越看越饿。",
    cost = 70,
    earns = 2.2,
    seconds = { 2.5, 1.5 },
    gives = { mood = 4 },
    footprint = { 6, 1.6 },
    points = {
        { act = { -2, 0, 1.6 }, facing = 180, action = "browse" },
        { act = { 0, 0, 1.6 }, facing = 180, action = "browse" },
        { act = { 2, 0, 1.6 }, facing = 180, action = "browse" },
    },
    finish = "jade",
    model = model,
}
