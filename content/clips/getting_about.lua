-- Walking and running, empty-handed and laden, and standing with luggage.
local posing = require("lib.people.posing")

local STEPS = 8
-- The ground speeds that the code plays walks and runs at their own length.
local WALKING, RUNNING = 5, 10

-- A foot's height and reach through one cycle. It is down for the first keys, moving back at the
-- speed of the ground; `stride` is how far the body then travels in the whole cycle.
local WALK = {
    stride = 4.1, lean = 5, swing = 0.6, hand_height = 1.6,
    foot = { { 0.04, 0.77 }, { 0, 0.26 }, { 0, -0.26 }, { 0.08, -0.77 }, { 0.36, -0.8 },
        { 0.42, -0.3 }, { 0.34, 0.3 }, { 0.24, 0.8 } },
    bob = { -0.13, -0.06, -0.02, -0.02 },
}
local RUN = {
    stride = 6.4, lean = 16, swing = 0.62, hand_height = 2,
    foot = { { 0.05, 0.8 }, { 0, 0 }, { 0.1, -0.8 }, { 0.7, -1 }, { 0.85, -0.65 }, { 0.65, 0 },
        { 0.65, 0.65 }, { 0.5, 1 } },
    bob = { -0.1, -0.16, -0.02, 0.2 },
}

-- `upper` holds whatever part of the body does not swing.
local function cycle(gait, upper)
    local poses = {}
    for step = 0, STEPS - 1 do
        local right, left = gait.foot[step + 1], gait.foot[(step + STEPS // 2) % STEPS + 1]
        local forward = math.cos(2 * math.pi * (step + 0.5) / STEPS)
        local bob = gait.bob[step % #gait.bob + 1]
        local function hand(swing)
            local lift = 0.18 * math.max(0, swing)
            return { 0.82, gait.hand_height + bob + lift, 0.2 + gait.swing * swing }
        end
        poses[step + 1] = posing.merge({
            r_foot = { 0.27, right[1], right[2] }, l_foot = { 0.27, left[1], left[2] },
            hips = { 0, bob, 0 }, r = hand(-forward), l = hand(forward),
            chest = { gait.lean, 9 * forward, 0 },
            head = { -gait.lean - 5, -7 * forward, 2 * forward },
        }, upper or {})
    end
    return poses
end

local function travel(gait, speed, upper)
    local poses = cycle(gait, upper)
    poses.pace = { parameter = "currentSpeed", speed = speed }
    return posing.clip(gait.stride / speed, {}, poses)
end

local CARRYING = { hands = { 0.5, 2, 0.75 }, chest = { -3, 0, 0 } }
local PULLING = { r = { 0.85, 1.55, -0.5 }, r_grip = { 38, 0, 0 } }
local BESIDE_CASE = { r = { 1.2, 1.92, 0.2 }, r_grip = { 0, 90, 0 } }
local SHOULDERING = { r = { 0.55, 2.5, 0.65 }, chest = { 14, 0, 0 }, head = { -18, 0, 0 } }

return {
    XueSheng_zou = travel(WALK, WALKING),
    XueSheng_baozhezou = travel(WALK, WALKING, CARRYING),
    XueSheng_baodao_tuoxiang = travel(WALK, WALKING, PULLING),
    XueSheng_baodao_kangbao = travel(WALK, WALKING, SHOULDERING),
    -- A walk breaks into this when its walker is late.
    hurry = travel(RUN, RUNNING, { mouth = "open" }),
    XueSheng_pao = posing.clip(RUN.stride / RUNNING, { mouth = "open" }, cycle(RUN)),

    XueSheng_baodao_xiangzidaiji = posing.clip(4, BESIDE_CASE, {
        { head = { -6, 0, 0 } }, { head = { -12, -35, 0 }, hips = { -0.05, -0.02, 0 } },
        { head = { -12, -30, 0 } }, { head = { -12, 30, 0 }, mouth = "open" },
        { head = { -10, 25, 0 } },
    }),
    XueSheng_baodao_kangbaodaiji = posing.clip(3, SHOULDERING, {
        {}, { hips = { 0, -0.08, 0 }, mouth = "open" }, {},
        { l = { 0.55, 3.3, 0.95 }, eyes = 0 }, { l = { 0.95, 3.2, 0.7 }, eyes = 0 },
    }),
}
