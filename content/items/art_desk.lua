local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local schoolroom = require("lib.schoolroom")

local function model(level)
    local style = f.style(level)
    local frame = level == 5 and style.metal or level <= 2 and c.white or style.frame
    local size = 1.1 + level * 0.1
    local function canvas(index)
        return {
            s.move({ 0, 0.05, 0 }, schoolroom.painting(level + index - 1, size + 0.15, size, frame),
                { -14, 0, 0 }),
            s.detail(s.rod(0.07, { 0, 0, -0.55 }, { 0, size + 0.35, -0.42 }, c.dark_wood)),
        }
    end
    local splashes = s.row(3, { 1.7, 0, 0.1 }, function(index)
        return s.disc(0.17, { 0, 0.02, -0.3 }, f.cheerful(index * 3), { sides = 5 })
    end)
    return {
        f.desk(level, 4.6, schoolroom.SEATS),
        schoolroom.at_each_seat(0.9, canvas),
        s.move({ 0, f.TOP, 0 }, {
            s.detail(splashes),
            level >= 2 and s.move({ 0, 0, -1 }, schoolroom.brushes(c.coral)),
            level >= 3 and s.move({ 0, 0.02, -0.42 }, schoolroom.palette()),
        }),
    }
end

return {
    id = 1018,
    name = "画桌",
    description = "画得不像，就说是抽象派。",
    group = "desks",
    cost = 110,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, mood = 1 },
    footprint = { 4.6, 3.2 },
    points = {
        { act = { -1.15, 0, 0.8 }, facing = 180, walk = { -1.15, 2.5 }, action = "paint" },
        { act = { 1.15, 0, 0.8 }, facing = 180, walk = { 1.15, 2.5 }, action = "paint" },
    },
    finish = "blossom",
    model = model,
}
