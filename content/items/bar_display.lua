local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local bar = require("lib.cookery.bar")
local benches = require("lib.cookery.benches")
local goods = require("lib.goods")

local function model(level)
    local style = f.style(level)
    local shelves = ({ 1, 2, 2, 3, 3 })[level]
    local height = shelves * 1.15 + 0.2
    local parts = {
        level == 1 and f.table(level, 5, 1.8) or f.counter(level, 5, 1.8, 4),
        s.box({ 4.6, height, 0.2 }, { 0, f.TOP, -0.8 }, level == 5 and c.navy or style.soft),
        s.mirror(s.box({ 0.2, height, 0.9 }, { 2.4, f.TOP, -0.45 }, style.frame)),
        level == 1 and s.move({ 1.2, 0, 0.1 }, bar.barrel(0.7, 1.5)),
        level >= 3 and benches.on_top(0, 0.55, s.row(level - 1, { 1.1, 0, 0 }, bar.cocktail), 0,
            0.8),
        level == 5 and s.box({ 5, 0.3, 0.4 }, { 0, f.TOP + height, -0.65 }, bar.NEON, {
            glow = true,
        }),
    }
    for shelf = 1, shelves do
        local y = f.TOP + (shelf - 1) * 1.15
        table.insert(parts, {
            s.move({ 0, y + 0.12, -0.36 }, goods.row("bottle", 7, 3.3, shelf * 3), 0, 1.3),
            s.box({ 4.6, 0.12, 0.4 }, { 0, y + 1.15, -0.55 }, style.accent),
        })
    end
    return parts
end

return {
    id = 2027,
    name = "酒柜",
    description = "瓶瓶罐罐闪闪亮，里面全是酸梅汤。",
    cost = 130,
    gives = { study = { 1, 2 } },
    improves = { "bar_desk" },
    footprint = { 5, 1.8 },
    finish = "neon",
    model = model,
}
