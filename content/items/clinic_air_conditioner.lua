local c = require("lib.palette")
local fixtures = require("lib.fixtures")

local function model(level)
    return fixtures.air_conditioner(level, c.green)
end

return {
    id = 1051,
    name = "诊室空调",
    description = "专治中暑，兼治不想上体育课。",
    cost = 120,
    earns = 3,
    gives = { health = 1 },
    improves = { "treatments" },
    footprint = { 3.2, 1 },
    hung = { 5.3, 6.6 },
    model = model,
}
