local barbecue = require("lib.cookery.barbecue")
local benches = require("lib.cookery.benches")
local food = require("lib.food")

local function model(level)
    local count = ({ 2, 3, 3, 4, 4 })[level]
    return {
        barbecue.bench(level),
        benches.before_each(0, function(index)
            return barbecue.skewers(count, 0.48, level >= 3 and index or 3)
        end),
        level >= 3 and benches.on_top(0, 0.85, food.sauces()),
        level == 5 and barbecue.lamp_post(level),
    }, barbecue.smoking({ -1.25, 1.25 })
end

return {
    id = 2010,
    name = "烧烤台",
    description = "作业还没交，就被同桌吃了。",
    group = "desks",
    cost = 105,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, satiety = 1 },
    footprint = { 5, 2.2 },
    points = benches.pupils("grill"),
    finish = "amber",
    model = model,
}
