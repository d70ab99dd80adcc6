local c = require("lib.palette")
local fixtures = require("lib.fixtures")

local function model(level)
    return fixtures.air_conditioner(level, c.teal)
end

return {
    id = 1004,
    name = "宿舍空调",
    description = "这条命是空调给的。",
    cost = 90,
    earns = 7,
    gives = { health = 3 },
    improves = { "bed" },
    footprint = { 3.2, 1 },
    hung = { 5.3, 6.6 },
    model = model,
}
