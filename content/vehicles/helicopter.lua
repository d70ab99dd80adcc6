-- The sponsor's helicopter. At speed its blades give way to a blurred disc.
local s, c = require("lib.shapes"), require("lib.palette")
local motion = require("lib.motion")
local motor = require("lib.motor")

local BODY = s.model({
    s.sphere({ 2.3, 2.1, 3.3 }, { 0, 3, 0 }, c.red, { sides = 12, rings = 6 }),
    s.lathe({ { 1.02, 0 }, { 0.89, 0.51 }, { 0.51, 0.89 } }, { 0, 3, 0 }, c.window,
        { arc = 120, sides = 4, scale = { 2.3, 2.1, 3.3 } }),
    s.cylinder({ 0.9, 6 }, { 0, 3.5, -2.2 }, c.white, { top = 0.3, rotation = { -86, 0, 0 } }),
    s.cutout({ { 0, 0 }, { 1.2, 0 }, { 1.8, 2 }, { 1.1, 2 } }, 0.2, { 0, 3.7, -7.2 }, c.red,
        { rotation = 90 }),
    s.cylinder({ 0.8, 0.9 }, { 0, 4.9, 0 }, c.charcoal, { top = 0.25 }),
    s.mirror({
        s.box({ 0.3, 0.25, 5.5 }, { 1.9, 0, 0.2 }, c.charcoal),
        s.mirror(s.rod(0.12, { 1.9, 0.2, 1.3 }, { 1.1, 1.7, 1.1 }, c.iron), "z"),
    }),
})

local function rotor(name, size, position, rotation)
    return {
        name = name .. "Hub", position = position, rotation = rotation, scale = size,
        children = {
            { name = name, components = { motor.renderer("Models/Vehicles/Blades") } },
            { name = name .. "Blur", active = false,
                components = { motor.renderer("Models/Vehicles/BladesBlur") } },
        },
    }
end

local function turning(length, degrees, loop)
    local track = motion.spin(length, { 0, degrees, 0 })
    track.easing = loop and track.easing or "Smooth"
    return { length = length, loop = loop, tracks = { FanHub = track, SmallFanHub = track } }
end

local ROTOR_CLIPS = motor.by_status("Fly", {
    Fly = turning(0.3, 360, true), WindDown = turning(2, 1080), WindUp = turning(0.3, 360, true),
}, { "WindDown", "WindUp" })

local CLIPS = motor.visit(
    { { 0, 0, 60, -90 }, { 3.5, 0, 16, -4 }, { 6, 0, 0, 0 } },
    { { 1, 0, 0, 0 }, { 3.5, 0, 16, 4 }, { 7, 0, 60, 90 } })

-- It stands in for the car, whose offer it would carry.
local OFFER = {
    type = "AdsHelicopter", behaviourType = "Car", aniArriveName = "Arrive", levelAniName = "Leave",
    helicoptersFan = "Body", fan = "#Fan", smalFan = "#SmallFan", fanShadow = "#FanBlur",
    smallFanShadow = "#SmallFanBlur", fogParticle = "Fog", comeSound = "ZhiShengJi",
    leaveSound = "ZhiShengJi",
}

return {
    ["Models/Vehicles/Helicopter"] = BODY,
    ["Models/Vehicles/Blades"] = s.model(s.around(4,
        s.box({ 0.11, 0.02, 1 }, { 0, 0, 0.5 }, c.charcoal, { solid = true }))),
    ["Models/Vehicles/BladesBlur"] = s.model(s.disc(1, nil, c.alpha(c.charcoal, 0.25),
        { sides = 20 })),
    ["Models/Vehicles/Dust"] = s.model(s.around(10,
        s.sphere({ 1.8, 0.7, 1.2 }, { 0, 0.4, 6 }, c.alpha(c.sand, 0.55)))),
    ["Prefabs/AdsObjs/Helicopters/直升机"] = { children = { {
        name = "Helicopter",
        components = motor.offering(OFFER, {
            { type = "Animator", clips = CLIPS },
            { type = "BoxCollider", center = { 0, 5, -2 }, size = { 7, 10, 13 } },
        }),
        children = {
            {
                name = "Body",
                components = {
                    motor.renderer("Models/Vehicles/Helicopter"),
                    { type = "Animator", clips = ROTOR_CLIPS },
                },
                children = {
                    rotor("Fan", 6.5, { 0, 5.8, 0 }),
                    rotor("SmallFan", 1.3, { 0.25, 5, -8.5 }, { 0, 0, -90 }),
                },
            },
            {
                name = "Fog", active = false,
                components = { motor.renderer("Models/Vehicles/Dust") },
            },
            motor.offer_sign(7),
        },
    } } },
}
