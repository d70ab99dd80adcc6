-- Being served and serving: at the desk, the till and the clinic.
local posing = require("lib.people.posing")

local clip, merge, times, sequence = posing.clip, posing.merge, posing.times, posing.sequence
local AT_COUNTER, AT_DESK, SEATED = posing.AT_COUNTER, posing.AT_DESK, posing.SEATED

local CHATTER = {
    { r = { 0.55, 2.35, 0.8 }, l = { 0.55, 2.3, 0.7 }, head = { -8, 0, 0 }, mouth = "open" },
    { r = { 1.05, 2.65, 0.75 }, l = { 0.55, 2.3, 0.7 }, head = { -3, 6, -6 } },
    { r = { 0.7, 2.35, 0.8 }, l = { 0.6, 2.3, 0.7 }, head = { -10, 0, 0 }, mouth = "grin" },
    { r = { 0.55, 2.3, 0.7 }, l = { 1.05, 2.65, 0.75 }, head = { -3, -6, 6 }, mouth = "shut" },
    { hands = { 1, 2.55, 0.7 }, head = { -10, 0, 0 }, mouth = "open" },
    { hands = { 0.55, 2.3, 0.75 }, head = { 2, 0, 0 } },
}

return {
    talk = clip(2.4, {}, CHATTER),
    sit_talk = clip(2.6, SEATED, CHATTER),
    sign = clip(1.6, merge(AT_COUNTER, {
        chest = { 16, 0, 0 }, r_grip = { -15, 0, -20 },
    }), sequence({
        times(3, { r = { 0.2, 2.44, 1.1 } }, { r = { 0.4, 2.44, 1.3 } }),
        { r = { 0.85, 2.75, 1.1 }, head = { -10, 0, 0 } },
    })),
    stamp = clip(1.5, AT_DESK, {
        { r = { 0.8, 2.52, 1 } },
        { r = { 0.7, 3.2, 0.95 }, head = { -8, 0, 0 }, chest = { 0, 0, 0 }, at = 0.3 },
        { r = { 0.15, 2.52, 1.2 }, head = { 8, 0, 0 }, chest = { 13, 0, 0 }, at = 0.42 },
        { r = { 0.15, 2.52, 1.2 }, at = 0.6 },
        { r = { 0.55, 2.85, 1.05 }, l = { 0.9, 2.28, 0.95 }, at = 0.8 },
    }),
    pay = clip(2, { head = { -4, 0, 0 } }, sequence({
        { r = { 0.35, 2.3, 0.85 }, r_grip = { 35, 0, 0 }, head = { 10, 0, 0 } },
        times(2, { r = { 0.4, 2.6, 1.3 }, r_grip = { -25, 170, 0 }, chest = { 8, -12, 0 } }),
    })),
    scan = clip(1, merge(AT_COUNTER, { r = { 0.45, 2.6, 0.85 } }), {
        { l = { 1, 2.3, 0.9 }, r_grip = { 15, -35, 0 }, head = { 2, -15, 0 } },
        { l = { 0.1, 2.35, 1.2 }, r_grip = { 40, -25, 0 }, r = { 0.4, 2.75, 0.95 } },
    }),
    hand_over = clip(0.9, {}, {
        { hands = { 0.55, 2, 0.55 } },
        { hands = { 0.45, 1.2, 0.6 }, chest = { 22, 0, 0 }, hips = { 0, -0.3, -0.25 } },
        { hands = { 0.45, 2.4, 0.8 } },
        {
            hands = { 0.45, 2.45, 1.35 }, chest = { 14, 0, 0 }, head = { -16, 0, 0 },
            mouth = "grin",
        },
        once = true,
    }),
    examine = clip(3, merge(AT_DESK, { chest = { 18, -10, 0 } }), sequence({
        times(2, { r = { 0.4, 2.55, 1.5 }, head = { -16, 0, 10 } }),
        times(2, { r = { 0.05, 2.45, 1.5 }, head = { -16, 0, -10 }, eyes = 0 }),
    })),
    arms_out = clip(2, { feet = { 0.42, 0, 0 }, mouth = "shut" }, {
        { hands = { 1.75, 2.45, 0.1 }, head = { -8, 0, 0 } },
        { hands = { 1.75, 2.3, 0.1 }, head = { -8, 8, 0 } },
    }),
}
