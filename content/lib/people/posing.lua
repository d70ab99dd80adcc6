-- Turns poses into clips. A pose says where the hands and feet are, and the elbows and knees are
-- worked out here. For the hands and feet, x is measured outwards, so both sides read alike.
--
--   r, l, hands            where a hand is; `hands` is both
--   r_grip, l_grip, grips  how what it holds is turned; { 0, 0, 0 } is upright, whatever the arm
--   r_foot, l_foot, feet   where a sole is
--   hips                   how far the pelvis has moved, the hands and feet staying put
--   pelvis, chest, head    { pitch, yaw, roll }; a positive pitch bows
--   shift, turn            moves and turns all of the above
--   eyes                   1 is open, 0 shut
--   mouth                  a key of MOUTHS
--   quilt                  true when under one, which also takes off a chef's hat
--   at                     when it is reached, as a share of the clip; else poses are spread evenly
local skeleton = require("lib.people.skeleton")
local v = require("lib.spatial")

local posing = {}

local ZERO, DOWN = { 0, 0, 0 }, { 0, -1, 0 }
local AT_REST = { position = ZERO, rotation = { 0, 0, 0, 1 }, scale = { 1, 1, 1 } }
local STANDING = { hands = { 0.86, 1.36, 0.1 }, feet = { 0.29, 0, 0 }, eyes = 1, mouth = "smile" }
local BOTH = {
    hands = { "r", "l" }, grips = { "r_grip", "l_grip" }, feet = { "r_foot", "l_foot" },
}
-- Width, height and roll of the one mouth there is.
local MOUTHS = {
    smile = { 1, 1, 0 }, shut = { 0.8, 0.4, 0 }, open = { 0.8, 1.8, 0 }, grin = { 1.5, 1.9, 0 },
    frown = { 0.9, 0.7, 180 }, wail = { 1.4, 1.7, 180 },
}
local SHUT_EYE = 0.16
-- Arms this short need help: the shoulder gives a little when the hand is out of reach.
local SHOULDER_GIVE = 0.22

-- Poses laid over one another, the later winning.
function posing.merge(...)
    local merged = {}
    for _, pose in ipairs({ ... }) do
        for both, sides in pairs(BOTH) do
            for _, side in ipairs(sides) do
                merged[side] = pose[both] or merged[side]
            end
        end
        for key, value in pairs(pose) do
            merged[key] = not BOTH[key] and value or nil
        end
    end
    return merged
end

-- The rotations of a limb's two bones that put its end at `reach`, bent towards `bend`.
local function solve_limb(reach, upper, lower, bend)
    local direction, distance = v.unit(reach)
    distance = math.max(0.2, math.min(distance, upper + lower - 1e-4))
    local along = (upper * upper - lower * lower + distance * distance) / (2 * distance)
    local aside = v.unit(v.add(bend, direction, -v.dot(bend, direction)))
    local middle = v.add(v.add(ZERO, direction, along), aside, math.sqrt(upper ^ 2 - along ^ 2))
    local first = v.between(DOWN, (v.unit(middle)))
    local onward = v.unit(v.add(v.add(ZERO, direction, distance), middle, -1))
    return first, v.between(DOWN, v.rotate(v.inverse(first), onward))
end

-- A point of the character in the space of a joint at `origin`, turned by `rotation`.
local function seen_from(origin, rotation, point)
    return v.rotate(v.inverse(rotation), v.add(point, origin, -1))
end

local function pose_arm(bones, pose, side, hips, chest)
    local key, sign = side:lower(), skeleton.SIDES[side]
    local shoulder = v.add(skeleton.NECK, skeleton.on_side(side, skeleton.SHOULDER))
    local reach = v.add(seen_from(hips, chest, skeleton.on_side(side, pose[key])), shoulder, -1)
    local direction, distance = v.unit(reach)
    local lacking = math.max(0, distance - skeleton.UPPER_ARM - skeleton.FOREARM)
    local upper, lower = solve_limb(reach, skeleton.UPPER_ARM, skeleton.FOREARM,
        { 0.55 * sign, -0.55, -0.7 })
    local grip = pose[key .. "_grip"] or ZERO
    local wrist = v.inverse(v.combine(chest, v.combine(upper, lower)))
    bones[skeleton.bone("UpperArm", side)] = {
        rotation = upper, position = v.add(ZERO, direction, math.min(lacking, SHOULDER_GIVE)),
    }
    bones[skeleton.bone("Forearm", side)] = { rotation = lower }
    bones[skeleton.bone("Hand", side)] = {
        rotation = v.combine(wrist, v.from_degrees({ grip[1], grip[2] * sign, grip[3] * sign })),
    }
end

local function pose_leg(bones, pose, side, hips, pelvis)
    local foot = seen_from(hips, pelvis, skeleton.on_side(side, pose[side:lower() .. "_foot"]))
    local reach = v.add(foot, skeleton.on_side(side, skeleton.HIP), -1)
    local upper, lower = solve_limb(reach, skeleton.THIGH, skeleton.CALF, { 0, 0.3, 1 })
    bones[skeleton.bone("Thigh", side)] = { rotation = upper }
    bones[skeleton.bone("Calf", side)] = { rotation = lower }
end

-- Every bone's offset from rest.
local function solve(pose)
    local function turned(key)
        return v.from_degrees(pose[key] or ZERO)
    end
    local mouth = assert(MOUTHS[pose.mouth], "there is no such mouth")
    local quilt = pose.quilt and 1 / skeleton.FOLDED or 1
    local hat = pose.quilt and skeleton.FOLDED or 1
    local bones = {
        [skeleton.ROOT] = { position = pose.shift or ZERO, rotation = turned("turn") },
        [skeleton.bone("Pelvis")] = { position = pose.hips or ZERO, rotation = turned("pelvis") },
        [skeleton.bone("Spine")] = { rotation = turned("chest") },
        [skeleton.bone("Head")] = { rotation = turned("head") },
        [skeleton.bone("Eyes")] = { scale = { 1, math.max(pose.eyes, SHUT_EYE), 1 } },
        [skeleton.bone("Mouth")] = {
            scale = { mouth[1], mouth[2], 1 }, rotation = v.from_degrees({ 0, 0, mouth[3] }),
        },
        [skeleton.bone("Quilt")] = { scale = { quilt, quilt, quilt } },
        [skeleton.bone("Hat")] = { scale = { hat, hat, hat } },
    }
    local hips = v.add({ 0, skeleton.HIP_HEIGHT, 0 }, pose.hips or ZERO)
    for side in pairs(skeleton.SIDES) do
        pose_arm(bones, pose, side, hips, v.combine(turned("pelvis"), turned("chest")))
        pose_leg(bones, pose, side, hips, turned("pelvis"))
    end
    return bones
end

local function alike(a, b)
    for index = 1, #a do
        if math.abs(a[index] - b[index]) > 1e-3 then
            return false
        end
    end
    return true
end

-- One key when the values never change, and none when they never leave rest.
local function keys_of(times, values, rest)
    local keys, steady = {}, true
    for index, value in ipairs(values) do
        if value[4] and index > 1 and v.dot(value, values[index - 1]) < 0 then
            value = { -value[1], -value[2], -value[3], -value[4] }
            values[index] = value
        end
        steady = steady and alike(value, values[1])
        keys[index] = { times[index], table.unpack(value) }
    end
    if steady then
        return not alike(values[1], rest) and { keys[1] } or nil
    end
    return keys
end

local function add_blink(tracks, length)
    local eyes, time = "#" .. skeleton.bone("Eyes"), length * 0.6
    if length >= 1.5 and not tracks[eyes] then
        tracks[eyes] = {
            scale = {
                { time, 1, 1, 1 }, { time + 0.07, 1, SHUT_EYE, 1 }, { time + 0.16, 1, 1, 1 },
            },
        }
    end
end

-- One pose, as a snapshot takes it.
function posing.still(pose)
    return solve(posing.merge(STANDING, pose))
end

-- A clip that goes through the listed poses, each laid over `base`, and back to the first. Unless
-- `once` is set it loops. `pace`, `events` and `fade` are the clip's own.
function posing.clip(length, base, poses)
    local times, solved = {}, {}
    for index = 1, #poses + 1 do
        local pose = poses[index] or poses[1]
        times[index] = length * (poses[index] and pose.at or (index - 1) / #poses)
        solved[index] = solve(posing.merge(STANDING, base, pose))
    end
    local tracks = {}
    for bone, channels in pairs(solved[1]) do
        local track = {}
        for channel in pairs(channels) do
            local values = {}
            for index, bones in ipairs(solved) do
                values[index] = bones[bone][channel]
            end
            track[channel] = keys_of(times, values, AT_REST[channel])
        end
        tracks["#" .. bone] = next(track) and track or nil
    end
    add_blink(tracks, length)
    return {
        length = length, loop = not poses.once, tracks = tracks, pace = poses.pace,
        events = poses.events, fade = poses.fade,
    }
end

-- A list of poses from several: a pose stands for itself, and `posing.times(3, a, b)` for six.
function posing.sequence(parts)
    local poses = {}
    for _, part in ipairs(parts) do
        for _, pose in ipairs(part[1] and part or { part }) do
            poses[#poses + 1] = pose
        end
    end
    return poses
end

function posing.times(count, ...)
    local rounds = {}
    for round = 1, count do
        rounds[round] = { ... }
    end
    return posing.sequence(rounds)
end

-- On a seat 1.1 high, with the feet dangling and the hands in the lap.
posing.SEATED = { hips = { 0, 0.02, 0 }, feet = { 0.3, 0.68, 0.88 }, hands = { 0.42, 1.72, 0.55 } }
-- The same at a desk, the hands on its top.
posing.AT_DESK = posing.merge(posing.SEATED, { chest = { 8, 0, 0 }, hands = { 0.5, 2.28, 1.05 } })
-- Standing at a counter, a basin or a stove.
posing.AT_COUNTER = { chest = { 8, 0, 0 }, head = { 4, 0, 0 }, hands = { 0.5, 2.28, 1 } }
-- Where a hand rests on the hip.
posing.HIP = { 0.68, 1.68, 0.08 }

return posing
