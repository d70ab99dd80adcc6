-- In the gym. The ball is an effect, which the clip's event sets off at the right hand.
local posing = require("lib.people.posing")

local clip, merge = posing.clip, posing.merge

local function ball(time, effect)
    return { time = time, action = "TriggerEvent", argument = effect }
end

local BRACED = { feet = { 0.5, 0, 0 } }

return {
    dribble = clip(0.6, merge(BRACED, { l = { 1, 2, 0.6 }, head = { -14, 0, 0 } }), {
        { r = { 0.85, 2.25, 1 }, hips = { 0, -0.12, -0.1 }, chest = { 12, 0, 0 } },
        { r = { 0.85, 1.6, 1.05 }, hips = { 0, -0.25, -0.1 }, chest = { 20, 0, 0 } },
        events = { ball(0.05, "PaiQiu") },
    }),
    shoot = clip(2, {}, {
        { hands = { 0.4, 2.1, 0.8 }, head = { -12, 0, 0 } },
        { hands = { 0.4, 2.3, 0.85 }, hips = { 0, -0.4, -0.1 }, chest = { 14, 0, 0 },
            head = { -26, 0, 0 }, at = 0.25 },
        { r = { 0.7, 3.7, 0.9 }, l = { 0.7, 3.3, 0.9 }, shift = { 0, 1.1, 0 }, head = { -22, 0, 0 },
            feet = { 0.3, 0.25, -0.3 }, mouth = "open", at = 0.42 },
        { hands = { 0.7, 2.7, 1 }, hips = { 0, -0.25, 0 }, head = { -20, 0, 0 }, at = 0.58 },
        { r = { 1.1, 3.2, 0.4 }, head = { -14, 0, 0 }, mouth = "grin", at = 0.8 },
        events = { ball(0.05, "PaiQiu"), ball(0.82, "TouLan") },
    }),
    lift = clip(2, BRACED, {
        { hands = { 0.85, 2.3, 0.7 }, hips = { 0, -0.05, 0 } },
        { hands = { 0.85, 2, 0.75 }, hips = { 0, -0.4, -0.1 }, eyes = 0, mouth = "shut" },
        { hands = { 0.85, 3.75, 0.55 }, chest = { -8, 0, 0 }, head = { -24, 0, 0 }, eyes = 0,
            mouth = "grin" },
        {
            hands = { 0.85, 3.75, 0.55 }, chest = { -8, 0, 2 }, head = { -24, 0, 0 },
            mouth = "grin",
        },
    }),
    pull_down = clip(1.6, posing.SEATED, {
        { hands = { 1.1, 3.8, 0.45 }, head = { -14, 0, 0 } },
        { hands = { 1.1, 2.55, 0.55 }, chest = { -10, 0, 0 }, eyes = 0, mouth = "grin" },
    }),
}
