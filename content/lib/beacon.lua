-- A sign that bobs over something, to say that it can be tapped.
local motion = require("lib.motion")

local BOB, SECONDS = 0.7, 1.2

-- A node of that name, holding the model at a height.
return function(name, model, height)
    local tracks = {
        Sign = {
            position = motion.to_and_fro(SECONDS, { 0, 0, 0 }, { 0, BOB, 0 }),
            scale = motion.to_and_fro(SECONDS, { 1.1, 0.9, 1.1 }, { 1, 1.05, 1 }),
        },
    }
    local clips = {
        initial = "Bob", clips = { Bob = { length = SECONDS, loop = true, tracks = tracks } },
    }
    local renderer = {
        type = "MeshRenderer", model = model, material = "Material/Character", moving = true,
    }
    return {
        name = name,
        components = { { type = "Animator", clips = clips, poseOnDemand = true } },
        children = { { name = "Sign", position = { 0, height, 0 }, components = { renderer } } },
    }
end
