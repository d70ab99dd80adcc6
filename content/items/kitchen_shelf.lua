local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")
local goods = require("lib.goods")

local function sack(color)
    return s.detail({
        s.box({ 0.95, 0.85, 0.8 }, { 0, 0, 0 }, color, { taper = 0.7 }),
        f.dial(0.2, { 0, 0.4, 0.38 }, c.red, 4),
    })
end

local function model(level)
    local style = f.style(level)
    local boards = ({ 2, 3, 3, 4, 4 })[level]
    local height = boards * 1.15 + 0.2
    local stock = {
        s.row(3, { 1.15, 0, 0 }, sack(c.paper)),
        s.row(4, { 0.85, 0, 0 }, function(index)
            return food.jar(({ c.red, c.orange, c.leaf, c.walnut })[index])
        end),
        goods.row("bottle", 6, 3.4, level),
        s.row(3, { 1.15, 0, 0 }, function(index)
            return food.lump(0.42, { 0, 0, 0 }, index == 2 and c.orange or c.lime)
        end),
    }
    return {
        f.shelves(level, { 3.9, height, 1.3 }, boards, function(index)
            return stock[index]
        end),
        s.move({ 0, height + 0.18, 0 }, {
            s.move({ 1, 0, 0 }, food.pot(0.48, style.metal, c.dark_grey)),
            level >= 3 and s.move({ -0.9, 0, 0 },
                level == 5 and food.steamer(2) or food.plates(level - 1, style.accent)),
        }),
    }
end

return {
    id = 1029,
    name = "置物架",
    description = "油盐酱醋站好队，大厨心里不慌。",
    cost = 50,
    earns = 0.6,
    gives = { satiety = 0.5 },
    improves = { "serving_counter", "food_rack" },
    footprint = { 4, 1.6 },
    finish = "lacquer",
    model = model,
}
