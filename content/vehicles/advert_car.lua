-- The star pupil's limousine, which pulls up with an offer.
local s, c = require("lib.shapes"), require("lib.palette")
local motor = require("lib.motor")

local LENGTH, DISTANCE = 11.5, 80

local function present(paper, ribbon)
    return s.group({ scale = 1.8 }, {
        s.box({ 1, 0.8, 1 }, nil, paper, { solid = true }),
        s.box({ 1.12, 0.22, 1.12 }, { 0, 0.68, 0 }, c.tint(paper, 0.2)),
        s.box({ 0.22, 0.92, 1.15 }, nil, ribbon),
        s.box({ 1.15, 0.92, 0.22 }, nil, ribbon),
        s.mirror(s.sphere({ 0.26, 0.17, 0.14 }, { 0.22, 1.05, 0 }, ribbon,
            { sides = 6, rings = 3, rotation = { 0, 0, 30 } })),
    })
end

local MODEL = s.model({
    motor.chassis(LENGTH, c.gold),
    motor.cabin(7.4, -0.8, c.white),
    s.box({ 4.06, 0.2, LENGTH - 2 }, { 0, 1.75, 0 }, c.wine),
    s.quad({ 0.8, 2.4 }, { 0, 2.32, 4.2 }, c.wine),
    s.mirror({
        s.rod(0.05, { 1.4, 2.2, 4.9 }, { 1.4, 3.5, 4.9 }, c.steel),
        s.cutout({ { 0, 0 }, { 1, 0.35 }, { 0, 0.7 } }, 0.04, { 1.4, 2.8, 4.9 }, c.red,
            { rotation = 90 }),
    }),
    -- A graduate's cap on the roof.
    s.cylinder({ 1.1, 0.7 }, { 0, 4.05, -0.8 }, c.navy),
    s.box({ 2.7, 0.16, 2.7 }, { 0, 4.75, -0.8 }, c.navy, { rotation = 20 }),
    s.rod(0.07, { 0, 4.95, -0.8 }, { 1.4, 4.95, -1.3 }, c.gold),
    s.cone({ 0.2, 0.8 }, { 1.4, 4.2, -1.3 }, c.gold, { sides = 5 }),
})

local PUFFS = s.model(s.row(3, { 0, 0.3, -1.1 }, function(index)
    return s.sphere(0.2 + index * 0.2, nil, c.alpha(c.white, 0.85 - index * 0.18))
end))

local CLIPS = motor.visit(
    { { 0, 0, 0, -DISTANCE }, { 1.6, 0, 0, -DISTANCE / 2 }, { 4.5, 0, 0, 0 } },
    { { 0, 0, 0, 0 }, { 2.6, 0, 0, DISTANCE / 2 }, { 4, 0, 0, DISTANCE } })

local OFFER = {
    type = "AdsCar", behaviourType = "Car", aniArriveName = "Arrive", levelAniName = "Leave",
    particle = "#Exhaust", bone = "Body", comeSound = "PiaoYiShaChe", leaveSound = "ChaoPaoQiBu",
    stands = {
        { map = "QingBei", position = { 193.91, 0, -107.76 } },
        { map = "ChuShi", position = { 158.2, 0, -320.2 } },
    },
}

return {
    ["Models/Vehicles/Limousine"] = MODEL,
    ["Models/Vehicles/Exhaust"] = PUFFS,
    ["Models/Vehicles/Present"] = s.model(present(c.red, c.gold)),
    ["Prefabs/AdsObjs/Cars/VCAR1"] = { children = { {
        name = "Car",
        components = motor.offering(OFFER, {
            { type = "Animator", clips = CLIPS },
            { type = "BoxCollider", center = { 0, 5, 0 }, size = { 6, 10, LENGTH + 1 } },
        }),
        children = {
            {
                name = "Body",
                components = { motor.renderer("Models/Vehicles/Limousine", { 5.5, LENGTH + 1.5 }) },
                children = { {
                    name = "Exhaust", active = false, position = { 1, 1.2, -LENGTH / 2 - 1.8 },
                    components = { motor.renderer("Models/Vehicles/Exhaust") },
                } },
            },
            motor.offer_sign(6.8),
        },
    } } },
}
