-- The lucky carp that brings good news, and the exclamation mark over it and over any trouble.
local s, c = require("lib.shapes"), require("lib.palette")
local beacon = require("lib.beacon")
local person = require("lib.people.person")
local posing = require("lib.people.posing")
local skeleton = require("lib.people.skeleton")

local clip, times, sequence = posing.clip, posing.times, posing.sequence
local SCALES, FINS = "#FF7A3C", "#FFC94D"
local SIZE = 1.35

local function on(part, parts, side)
    return s.group({ bone = skeleton.bone(part, side) }, parts)
end

-- An outline of { back, up } points, standing along the fish's length.
local function fin(outline)
    return s.cutout(outline, 0.16, nil, FINS, { rotation = 90 })
end

local function limbs(side)
    local function bar(length)
        return s.rod(0.15, { 0, 0.06, 0 }, { 0, -length - 0.06, 0 }, SCALES, { sides = 5 })
    end
    return {
        on("UpperArm", bar(skeleton.UPPER_ARM), side),
        on("Forearm", bar(skeleton.FOREARM), side),
        on("Hand", s.sphere(0.28, nil, c.white, { sides = 6, rings = 3 }), side),
        on("Thigh", bar(skeleton.THIGH), side),
        on("Calf", { bar(0.5), s.dome({ 0.3, 0.42, 0.52 }, { 0, -skeleton.CALF, 0.16 }, c.red) },
            side),
    }
end

local FISH = s.model({
    on("Head", s.move({ 0, 0.85, 0.2 }, {
        s.sphere({ 0.95, 1.75, 1.2 }, nil, SCALES,
            { sides = 10, rings = 6, rotation = { 90, 0, 0 } }),
        s.mirror(s.sphere({ 0.2, 0.45, 0.6 }, { 0.76, 0.2, -0.45 }, c.white)),
        s.torus({ 0.3, 0.15 }, { 0, -0.05, 1.7 }, c.rose, { rotation = { 90, 0, 0 } }),
        s.mirror({
            s.sphere(0.42, { 0.58, 0.45, 0.95 }, c.white),
            s.sphere(0.22, { 0.76, 0.54, 1.15 }, c.black, { sides = 6, rings = 3 }),
        }),
        fin({ { -0.7, 1 }, { -0.2, 1.85 }, { 0.2, 1.5 }, { 0.6, 1.65 }, { 1.2, 0.75 } }),
        fin({ { 1.45, 0 }, { 2.1, 1.15 }, { 2.85, 1.3 }, { 2.4, 0.15 }, { 2.85, -0.9 },
            { 2.1, -0.8 } }),
    })),
    on("Spine", s.cylinder({ 0.55, 1.6 }, nil, SCALES, { top = 0.5 })),
    on("Pelvis", s.cylinder({ 0.85, 0.6 }, { 0, -0.3, 0 }, FINS, { top = 0.56 })),
    limbs("L"),
    limbs("R"),
})

local function floss(side, behind)
    local near, far = { 1.35, 1.65, behind and -0.45 or 0.4 }, { -0.45, 1.6, 0.65 }
    return {
        r = side > 0 and near or far, l = side > 0 and far or near,
        hips = { -side * 0.28, -0.1, 0 }, chest = { 0, 0, -side * 12 }, head = { 0, 0, side * 10 },
    }
end

local function glide(step)
    local flat, raised = { 0.27, 0, 0.45 }, { 0.27, 0.22, -0.5 }
    return {
        r_foot = step % 2 == 0 and flat or raised, l_foot = step % 2 == 0 and raised or flat,
        shift = { 0, 0, step < 4 and 1 - step * 0.5 or step * 0.5 - 3 },
        turn = { 0, step < 4 and 0 or 180, 0 }, head = { step % 2 * 14, 0, 0 },
    }
end

local CLIPS = {
    initial = "Yu_Daiji",
    fade = 0.2,
    clips = {
        Yu_Daiji = clip(1, { l = posing.HIP }, {
            { r = { 1.3, 3.3, 0.4 }, head = { -8, 0, 8 } },
            { r = { 1.75, 2.7, 0.4 }, head = { -4, 0, -4 }, hips = { 0, -0.12, 0 } },
        }),
        Yu_Huanhu = clip(0.8, {}, {
            { hips = { 0, -0.35, 0 }, hands = { 1, 1.9, 0.4 }, head = { 10, 0, 0 } },
            { shift = { 0, 1.3, 0 }, hands = { 1.5, 3.4, 0 }, feet = { 0.75, 0.3, 0 },
                head = { -25, 0, 0 } },
        }),
        Yu_Taikongwu = clip(3.2, { r = { 1.15, 3.1, 0.6 }, l = { 0.9, 1.7, -0.5 } }, {
            glide(0), glide(1), glide(2), glide(3), glide(4), glide(5), glide(6), glide(7),
        }),
        ["Yu_The Floss"] = clip(1.5, { feet = { 0.45, 0, 0 } }, {
            floss(1), floss(-1, true), floss(1), floss(-1), floss(1, true), floss(-1),
        }),
        Yu_Wudao = clip(2.8, {}, sequence({
            times(2, { r = { 1.5, 3.4, 0.3 }, l = posing.HIP, hips = { 0.2, -0.05, 0 },
                l_foot = { 0.8, 0.5, 0.4 }, head = { -12, 25, 0 } },
                { l = { 1.5, 3.4, 0.3 }, r = posing.HIP, hips = { -0.2, -0.05, 0 },
                    r_foot = { 0.8, 0.5, 0.4 }, head = { -12, -25, 0 } }),
            { hands = { 1.75, 2.5, 0 }, turn = { 0, 120, 0 }, shift = { 0, 0.4, 0 } },
            { hands = { 1.75, 2.5, 0 }, turn = { 0, 240, 0 }, shift = { 0, 0.4, 0 } },
        })),
    },
}

local MARK_HEIGHT = 11
-- The turn that shows a thing's +z side to the camera.
local TO_CAMERA = 135

-- A pin with an exclamation mark, large and aglow so that it is found from far out and at night. It
-- is drawn tall, since the camera looks down on it.
local function mark(color, turn)
    local function disc(radius, y, z, tint, sides)
        return s.disc(radius, { 0, y, z }, tint, { rotation = { 90, 0, 0 }, sides = sides })
    end
    local function pin(radius, tip, z, tint)
        local tail = { { 0, tip }, { radius * 0.6, 3.4 }, { -radius * 0.6, 3.4 } }
        return { disc(radius, 5.2, z, tint, 24), s.cutout(tail, 0, { 0, 0, z }, tint) }
    end
    local stroke = { { -0.34, 4.7 }, { 0.34, 4.7 }, { 0.62, 6.8 }, { -0.62, 6.8 } }
    return s.model(s.group({ glow = true, rotation = turn, scale = { 1, 1.22, 1 } }, {
        pin(3.6, 0.1, -0.1, c.shade(color, 0.45)), pin(3.4, 0.45, 0, c.white),
        disc(2.9, 5.2, 0.1, color, 24),
        s.cutout(stroke, 0, { 0, 0, 0.2 }, c.white), disc(0.62, 6.8, 0.2, c.white, 10),
        disc(0.55, 3.65, 0.2, c.white, 10),
    }))
end

-- A tap on the mark, or on whoever stands under it, answers the event.
local function exclamation(model, height, ground)
    local node = beacon("Gantanhao", "Models/Events/" .. model, height)
    local top = height + MARK_HEIGHT
    table.insert(node.components, { type = "TapObject" })
    table.insert(node.components, { type = "TapTarget", onTap = "OnTap" })
    table.insert(node.components, {
        type = "BoxCollider", center = { 0, (top + ground) / 2, 0 }, size = { 9, top - ground, 9 },
    })
    return node
end

local fish = person.figure("Models/Events/Fish", "Material/Character", CLIPS)
fish.name, fish.scale = "npc_yu", SIZE

return {
    ["Models/Events/Fish"] = FISH,
    -- The fish's place already faces the camera.
    ["Models/Events/GoodMark"] = mark("#FFA81F", 0),
    ["Models/Events/BadMark"] = mark("#F0343E", TO_CAMERA),
    ["Prefabs/SERole/DanceFish"] = { children = { fish, exclamation("GoodMark", 8, 0) } },
    -- The game holds this one 3.5 above the ground.
    ["Prefabs/SERole/Gantanhao"] = exclamation("BadMark", 2, -3.5),
}
