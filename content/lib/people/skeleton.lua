-- The bones that every person shares. At rest the limbs hang straight down, so a limb's space is
-- the character's own, moved to the joint.
local skeleton = {
    HIP_HEIGHT = 1.35, THIGH = 0.62, CALF = 0.73, UPPER_ARM = 0.56, FOREARM = 0.62,
    -- From the pelvis, the spine and the neck in turn.
    HIP = { 0.27, 0, 0 }, NECK = { 0, 1.38, 0 }, SHOULDER = { 0.6, -0.24, 0 },
    -- From the head bone.
    SKULL = { 0, 0.78, 0.1 }, SKULL_RADII = { 0.98, 0.86, 0.9 },
    EYES = { 0, 0.74, 0 }, MOUTH = { 0, 0.46, 0.95 },
    -- The quilt is shrunk out of sight, but for the clip that sleeps under it.
    FOLDED = 0.001,
}

skeleton.ROOT = "Bip001"

-- skeleton.bone("Head"), or skeleton.bone("Hand", "R").
function skeleton.bone(part, side)
    return skeleton.ROOT .. " " .. (side and side .. " " or "") .. part
end

-- Which way along x each side lies.
skeleton.SIDES = { L = -1, R = 1 }

function skeleton.on_side(side, point)
    return { point[1] * skeleton.SIDES[side], point[2], point[3] }
end

local PROP_FOLDERS = { LHAND = "LHAND", RHAND = "RHAND", SPINE = "SPIN", HEAD = "HEAD" }

-- Where the game looks for a prop: in the folder of the mount that its name's third word gives.
function skeleton.prop_path(name)
    return ("Prefabs/InHandObjects/%s/%s"):format(PROP_FOLDERS[name:match("^Dj_%d+_(%u+)")], name)
end

local function joint(part, side, position, ...)
    return { name = skeleton.bone(part, side), position = position, children = ... and { ... } }
end

local function arm(side)
    local finger = side == "R" and joint("Finger0", side) or nil
    local hand = joint("Hand", side, { 0, -skeleton.FOREARM, 0 }, finger)
    local forearm = joint("Forearm", side, { 0, -skeleton.UPPER_ARM, 0 }, hand)
    local shoulder = skeleton.on_side(side, skeleton.SHOULDER)
    return joint("Clavicle", side, nil, joint("UpperArm", side, shoulder, forearm))
end

local function leg(side)
    local calf = joint("Calf", side, { 0, -skeleton.THIGH, 0 })
    return joint("Thigh", side, skeleton.on_side(side, skeleton.HIP), calf)
end

-- The bones as a node description.
function skeleton.nodes()
    local mouth = joint("Mouth", nil, skeleton.MOUTH)
    mouth.rotation = { 22, 0, 0 }
    local head = joint("Head", nil, nil, joint("Eyes", nil, skeleton.EYES), mouth, joint("Hat"))
    -- Chin up, or the camera would see little but hair.
    head.rotation = { -9, 0, 0 }
    -- Just narrow enough for two to share a desk.
    head.scale = { 0.88, 0.94, 0.9 }
    local spine = joint("Spine", nil, nil, joint("Neck", nil, skeleton.NECK, head, arm("L"),
        arm("R")))
    local pelvis = joint("Pelvis", nil, { 0, skeleton.HIP_HEIGHT, 0 }, spine, leg("L"), leg("R"))
    local quilt = { name = skeleton.bone("Quilt"), scale = skeleton.FOLDED }
    return { name = skeleton.ROOT, children = { pelvis, quilt } }
end

return skeleton
