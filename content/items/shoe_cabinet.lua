local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function pair(color)
    local side = {
        { -0.4, 0 }, { 0.4, 0 }, { 0.4, 0.55 }, { 0.05, 0.55 }, { -0.05, 0.25 }, { -0.4, 0.2 },
    }
    local shoe = s.cutout(side, 0.3, { 0.21, 0, 0.2 }, color, { rotation = 90 })
    return s.detail(s.mirror(shoe))
end

local function model(level)
    local style = f.style(level)
    local boards = level == 1 and 1 or level <= 3 and 2 or 3
    local height = 0.2 + boards * 0.95
    local function shoes(board)
        return s.row(2, { 1.2, 0, 0 }, function(index)
            return pair(f.cheerful(index + board * 3))
        end)
    end
    return {
        f.shelves(level, { 2.9, height, 1.2 }, boards, shoes),
        s.move({ 0, height + 0.18, 0 }, {
            level <= 2 and s.move({ 0.6, 0, 0 }, pair(c.blue), 20),
            level >= 3 and s.move({ -0.8, 0, 0 }, f.pot_plant(style.accent)),
            level >= 4 and s.detail(s.box({ 1.1, 0.45, 0.7 }, { 0.6, 0, 0 }, c.orange)),
            level == 5 and s.move({ 0.6, 0.45, 0 }, pair(c.gold), 20),
        }),
    }
end

return {
    id = 1057,
    name = "鞋柜",
    description = "关上柜门，是对室友最大的温柔。",
    cost = 35,
    earns = 3,
    gives = { clean = 3 },
    improves = { "bed" },
    footprint = { 3, 1.3 },
    model = model,
}
