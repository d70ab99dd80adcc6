local c = require("lib.palette")
local fixtures = require("lib.fixtures")

local function model(level)
    return fixtures.air_conditioner(level, c.orange)
end

return {
    id = 1030,
    name = "食堂空调",
    description = "吃麻辣烫终于不用自带毛巾了。",
    cost = 120,
    earns = 1.4,
    gives = { health = 1 },
    improves = { "dining_table", "stool" },
    footprint = { 3.2, 1 },
    hung = { 5.3, 6.6 },
    model = model,
}
