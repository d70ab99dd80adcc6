local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local goods = require("lib.goods")

local STOCK = { "carton", "rice_ball", "bottle", "bag" }

local function model(level)
    local body, top = goods.cold_cabinet(level, 4.9, ({ 2, 2, 3, 3, 4 })[level], function(index)
        return goods.row(STOCK[index], level == 1 and 4 or 6, 4.4, index + level)
    end)
    return {
        body,
        level >= 2 and s.move({ 0, 0.9, 0.62 }, s.detail(s.row(4, { 1.1, 0, 0 }, function(index)
            return s.box({ 0.8, 0.18, 0.36 }, { 0, 0, 0 }, c.tint(f.cheerful(index)))
        end))),
        level >= 4 and s.move({ 0, top + 1.05, -0.6 }, goods.awning(4.9, 1, f.style(level).accent)),
    }
end

return {
    id = 1040,
    name = "冷气柜",
    description = "酸奶和饭团在这里吹冷风。",
    group = "goods",
    cost = 120,
    earns = 2.4,
    seconds = { 3, 2 },
    gives = { satiety = 4, mood = 6 },
    footprint = { 5, 2 },
    points = {
        { act = { -1.2, 0, 1.8 }, facing = 180, action = "browse" },
        { act = { 1.2, 0, 1.8 }, facing = 180, action = "browse" },
    },
    finish = "jade",
    model = model,
}
