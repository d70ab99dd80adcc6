local c = require("lib.palette")
local plumbing = require("lib.plumbing")

local function model(level)
    return plumbing.stall(level, c.rose)
end

return {
    id = 1024,
    name = "粉色隔间",
    description = "全校的消息都从这里发出。",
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
