-- The cars that come to park for a moment. One model, in as many liveries as are listed here.
local s, c = require("lib.shapes"), require("lib.palette")
local motor = require("lib.motor")

local LIVERIES = {
    { paint = c.red, roof = c.white },
    { paint = c.blue, tags = { "luggage" } },
    { paint = c.yellow, tags = { "taxi" } },
    { paint = c.mint, roof = c.white, tags = { "surfboard" } },
    { paint = c.white, roof = c.charcoal },
    { paint = c.purple, roof = c.lilac },
}

local resources = {
    ["Models/Vehicles/Car"] = s.model({
        motor.chassis(8, "paint"),
        motor.cabin(4.8, -0.5, "roof"),
        s.box({ 1.5, 0.55, 0.6 }, { 0, 4.05, -0.5 }, c.lamp,
            { only = "taxi", glow = true, taper = 0.8 }),
        s.group({ only = "luggage" }, {
            s.box({ 2.2, 0.7, 1.5 }, { 0, 4.05, -1.2 }, c.brown, { bevel = 0.12 }),
            s.box({ 1.7, 0.5, 1.1 }, { 0, 4.05, 0.3 }, c.coral, { bevel = 0.12 }),
        }),
        s.dome({ 0.8, 0.25, 3 }, { 0, 4.1, -0.5 }, c.orange, { only = "surfboard" }),
    }),
}

local liveries = {}
for number, livery in ipairs(LIVERIES) do
    liveries[number] = "Material/Car/" .. number
    resources[liveries[number]] = {
        base = "Material/Outdoor", tags = livery.tags,
        colors = { paint = livery.paint, roof = livery.roof or livery.paint },
    }
end

resources["Prefabs/Car"] = {
    components = { { type = "Car", liveries = liveries }, { type = "DestinationSetter" } },
    children = {
        {
            name = "Body",
            components = { motor.renderer("Models/Vehicles/Car", { 5.5, 9.5 }, liveries[1]) },
        },
    },
}

return resources
