local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local chalk = require("lib.chalk")

local function stroke(x, y, length, turn, color)
    return s.panel({ 0.1, length }, { x, y, 0 }, color or c.white, { rotation = { 0, 0, turn } })
end

local function triangle()
    return {
        stroke(0.8, 0, 1.2, 0, c.yellow), stroke(0.8, 0, 1.6, 90, c.yellow),
        stroke(-0.8, 0, 2, -53, c.yellow),
    }
end

local function chart()
    return s.row(4, { -0.42, 0, 0 }, function(index)
        return s.panel({ 0.3, index * 0.4 }, { 0, 0, 0 }, c.tint(f.cheerful(index)))
    end)
end

local function bunting(width)
    local flag = { { -0.3, 0 }, { 0, -0.55 }, { 0.3, 0 } }
    return s.row(11, { width / 11, 0, 0 }, function(index)
        return s.cutout(flag, 0, { 0, 0, 0 }, f.cheerful(index))
    end)
end

local function model(level)
    local style = f.style(level)
    local width = math.min(5 + level * 1.3, 9)
    local frame = level == 5 and style.metal or style.frame
    local slate = ({ c.charcoal, c.chalkboard, c.chalkboard, c.chalkboard, c.navy })[level]
    return {
        s.box({ width, 3.6, 0.2 }, { 0, 2.4, -0.15 }, frame),
        s.panel({ width - 0.4, 3.2 }, { 0, 2.6, -0.03 }, slate, { glow = level == 5 }),
        s.box({ width, 0.14, 0.5 }, { 0, 2.3, 0 }, frame),
        s.detail({
            s.box({ 0.7, 0.22, 0.28 }, { -2, 2.44, 0.1 }, c.blue),
            s.box({ 0.5, 0.1, 0.1 }, { 1.8, 2.44, 0.12 }, c.white),
            level >= 2 and s.move({ 1.6 - width / 2, 3.1, 0 }, triangle()),
            level >= 3 and level < 5 and s.move({ -1.1, 3, 0 }, chart()),
            level >= 4 and s.move({ 0, 6.05, 0.03 }, bunting(width)),
        }),
        level == 5 and s.move({ -2.2, 2.8, 0.03 }, f.picture(3.8, 2.6)),
    }
end

local lessons = {}
for name, drawing in pairs(chalk) do
    lessons[name] = s.detail(s.move({ 1.35, 2.9, 0 }, drawing))
end

return {
    id = 1020,
    name = "黑板",
    description = "低头捡了支笔，抬头就写满了。",
    cost = 60,
    gives = { study = { 2, 3 } },
    improves = { "desks" },
    footprint = { 9, 0.5 },
    hung = { 2.2, 6.2 },
    model = model,
    shows = lessons,
}
