local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local goods = require("lib.goods")

local function model(level)
    local style = f.style(level)
    local width = level <= 2 and 2.5 or 3.5
    local body, top = goods.cold_cabinet(level, width, ({ 2, 3, 3, 4, 4 })[level], function(index)
        return goods.row("bottle", level <= 2 and 4 or 6, width - 0.5, index * 3)
    end)
    local giant_bottle = {
        s.lathe({ { 0.36, 0 }, { 0.36, 0.9 }, { 0.13, 1.35 }, { 0.13, 1.55 }, { 0, 1.55 } },
            { 0, 0, 0 }, level == 5 and c.gold or c.orange, { sides = 6 }),
        s.lathe({ { 0.38, 0.3 }, { 0.38, 0.7 } }, { 0, 0, 0 }, c.white, { sides = 6 }),
    }
    return {
        body,
        s.panel({ width - 0.3, top - 0.9 }, { 0, 0.9, 0.37 }, c.alpha(c.window, 0.2)),
        level >= 3 and s.panel({ 0.14, top - 0.9 }, { 0, 0.9, 0.39 }, style.shell),
        s.detail(s.row(level <= 2 and 1 or 2, { 0.5, 0, 0 },
            s.box({ 0.1, 1, 0.14 }, { level <= 2 and -0.9 or 0, 1.7, 0.45 }, style.metal))),
        level >= 3 and s.detail(s.move({ 0, top + 0.55, -0.25 }, giant_bottle, 0, level * 0.2)),
    }
end

return {
    id = 1041,
    name = "冷藏柜",
    description = "快乐水，要冰的才快乐。",
    group = "goods",
    cost = 110,
    earns = 2.2,
    seconds = { 3, 2 },
    gives = { mood = 9 },
    footprint = { 3.6, 2 },
    points = {
        { act = { 0, 0, 1.8 }, facing = 180, action = "browse" },
    },
    finish = "jade",
    model = model,
}
