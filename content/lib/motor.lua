-- What the cars and the advert vehicles are built from.
local s, c = require("lib.shapes"), require("lib.palette")
local beacon = require("lib.beacon")

local motor = {}

local ACROSS = { 0, 0, -90 }

local function wheel(x, z)
    return {
        s.cylinder({ 0.85, 0.6 }, { x - 0.45, 0.85, z }, c.black,
            { sides = 10, rotation = ACROSS }),
        s.detail(s.disc(0.45, { x + 0.17, 0.85, z }, c.light_grey, { rotation = ACROSS })),
    }
end

-- The lower half of a car, 4 wide and 2.3 high, with its wheels, bumpers and lamps.
function motor.chassis(length, paint)
    local nose = length / 2
    return {
        s.box({ 4, 1.7, length }, { 0, 0.6, 0 }, paint, { round = 0.8, sides = 2, bevel = 0.35 }),
        s.mirror(wheel(2, nose - 1.7), "xz"),
        s.mirror(s.box({ 3.4, 0.4, 0.5 }, { 0, 0.6, nose - 0.05 }, c.light_grey), "z"),
        s.panel({ 1.2, 0.4 }, { 0, 1.25, nose + 0.02 }, c.charcoal),
        s.glow(s.mirror({
            s.sphere({ 0.38, 0.34, 0.25 }, { 1.2, 1.55, nose - 0.05 }, c.lamp,
                { sides = 6, rings = 3 }),
            s.box({ 0.6, 0.35, 0.2 }, { 1.1, 1.4, -nose }, c.red),
        })),
    }
end

-- Windows under a roof, standing on a chassis; the roof's top is at 4.05.
function motor.cabin(length, z, paint)
    local TAPER = { 0.86, 0.72 }
    local corner = { 1.72, 2.25, length / 2 - 0.05 }
    local eave = { corner[1] * TAPER[1], 3.8, corner[3] * TAPER[2] }
    return s.move({ 0, 0, z }, {
        s.box({ 3.5, 1.5, length }, { 0, 2.28, 0 }, c.mix(c.window, c.navy, 0.3),
            { taper = TAPER }),
        s.box({ 3.25, 0.3, length * TAPER[2] + 0.3 }, { 0, 3.75, 0 }, paint,
            { round = 0.4, bevel = 0.16 }),
        s.mirror(s.rod(0.17, corner, eave, paint), "xz"),
        s.mirror(s.rod(0.14, { corner[1], 2.25, 0 }, { eave[1], 3.8, 0 }, paint)),
    })
end

function motor.renderer(model, blob, material)
    return { type = "MeshRenderer", model = model, material = material, moving = true, blob = blob }
end

-- What makes a vehicle carry an offer: `fields` are its own component's.
function motor.offering(fields, components)
    fields.arriveParticle = "#Offer"
    table.insert(components, fields)
    table.insert(components, { type = "TapTarget", onTap = "OnSelect" })
    return components
end

-- The present that bobs over an advert vehicle while its offer stands.
function motor.offer_sign(height)
    local node = beacon("Offer", "Models/Vehicles/Present", height)
    node.active = false
    return node
end

-- The animator's clips, entered by the value of "Status": { [1] = "Arrive", [2] = "Leave" }.
function motor.by_status(initial, clips, names)
    local transitions = {}
    for status, name in ipairs(names) do
        transitions[status] = { to = name, when = "Status", is = status }
    end
    return { initial = initial, clips = clips, transitions = transitions }
end

-- The clips of a vehicle whose "Body" comes from one place, waits, and goes to another. `coming`
-- and `going` are its position keys. It is shrunk to nothing while away.
function motor.visit(coming, going)
    local POP = 0.4
    local arrival, departure = coming[#coming][1], going[#going][1]
    local function clip(length, position, scale)
        return { length = length, tracks = { Body = { position = position, scale = scale } } }
    end
    return motor.by_status("Away", {
        Away = clip(1, { coming[1] }, { { 0, 0, 0, 0 } }),
        Arrive = clip(arrival, coming, { { 0, 0, 0, 0 }, { POP, 1, 1, 1 } }),
        Leave = clip(departure, going, { { departure - POP, 1, 1, 1 }, { departure, 0, 0, 0 } }),
    }, { "Arrive", "Leave" })
end

return motor
