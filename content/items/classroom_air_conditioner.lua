local c = require("lib.palette")
local fixtures = require("lib.fixtures")

local function model(level)
    return fixtures.air_conditioner(level, c.indigo)
end

return {
    id = 1021,
    name = "教室空调",
    description = "心静自然凉，是没装空调时的说法。",
    cost = 100,
    gives = { health = 0.5 },
    improves = { "desks" },
    footprint = { 3.2, 1 },
    hung = { 5.3, 6.6 },
    model = model,
}
