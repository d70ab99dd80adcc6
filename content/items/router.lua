local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function signal(level)
    local function bar(index)
        local color = index <= level and c.green or c.light_grey
        return s.panel({ 0.16, index * 0.14 }, { 0, 0, 0 }, color, { glow = index <= level })
    end
    return s.row(5, { -0.24, 0, 0 }, bar)
end

local function model(level)
    local style = f.style(level)
    local width = 0.9 + level * 0.12
    local function aerial(index)
        local lean = (index - (level + 1) / 2) * 0.16
        return s.rod(0.055, { 0, 5.3, -0.25 }, { lean, 6.4, -0.25 }, level == 5 and c.gold
            or c.black)
    end
    return {
        s.box({ 1.6, 0.12, 0.9 }, { 0, 4.9, 0 }, style.frame),
        s.box({ width, 0.36, 0.65 }, { 0, 5.02, 0.03 }, style.shell, { bevel = 0.08 }),
        s.detail({
            s.row(level, { 0.24, 0, 0 }, aerial),
            s.glow(s.row(3, { 0.25, 0, 0 }, s.panel({ 0.12, 0.1 }, { 0, 5.12, 0.38 }, c.lime))),
            s.panel({ 1.5, 0.95 }, { 0, 3.2, -0.42 }, c.white),
            s.move({ 0, 3.32, -0.4 }, signal(level)),
        }),
    }
end

return {
    id = 1056,
    name = "无线路由",
    description = "信号满格，人生圆满。",
    cost = 55,
    earns = 4,
    gives = { mood = 2 },
    improves = { "computer", "computer_desk" },
    footprint = { 1.6, 0.9 },
    hung = { 3.2, 6.6 },
    model = model,
}
