local c = require("lib.palette")
local plumbing = require("lib.plumbing")

local function model(level)
    return plumbing.stall(level, c.blue)
end

return {
    id = 1023,
    name = "蓝色隔间",
    description = "门板上的公式比课本还全。",
    cost = 50,
    earns = 1,
    seconds = { 3, 2 },
    gives = { health = 5 },
    footprint = { 3.2, 2.6 },
    points = {
        { act = { 0, 0, 0.2 }, facing = 0, walk = { 0, 2.2 }, action = "toilet" },
    },
    model = model,
}
