-- The warm patch that a lamp throws on the ground at night.
local s, c = require("lib.shapes"), require("lib.palette")

local RADIUS, STEPS, SIDES = 6.5, 5, 14
local LIFT = 0.14

local bands = {}
for step = 1, STEPS do
    local size = { RADIUS * step / STEPS, RADIUS * (step - 1) / STEPS }
    local opacity = 0.5 * (1 - (step - 0.6) / STEPS) ^ 1.2
    bands[step] = s.ring(size, { 0, LIFT, 0 }, c.alpha("#FFDF8E", opacity), { sides = SIDES })
end

return {
    ["Models/FX/LightPool"] = s.model(bands),
    ["Prefabs/FX/LightPool"] = {
        components = {
            {
                type = "MeshRenderer", model = "Models/FX/LightPool",
                material = "Material/LightPool", shadow = false,
            },
        },
    },
}
