-- Sleeping, washing and keeping house.
local posing = require("lib.people.posing")

local clip, merge, times, sequence = posing.clip, posing.merge, posing.times, posing.sequence
local AT_COUNTER, SEATED = posing.AT_COUNTER, posing.SEATED

local ASLEEP = {
    turn = { -90, 0, 0 }, shift = { 0, 0.42, 2.2 }, quilt = true, eyes = 0,
    hands = { 0.8, 1.5, 0.05 }, feet = { 0.27, 0.2, -0.1 },
}
local STRAINING = { chest = { 20, 0, 0 }, head = { -16, 0, 0 }, eyes = 0, mouth = "frown",
    hands = { 0.4, 2.2, 0.9 } }

local function shampoo(right, left)
    return { r = { 1, right, 0.3 }, l = { 1, left, 0.3 }, head = { 4, 0, (right - left) * 16 } }
end

local function sweep(across)
    return {
        l = { 0.1 - across * 0.3, 1.95, 0.85 }, r = { 0.2, 2.4, 0.65 },
        l_grip = { -27, 0, -across * 24 }, chest = { 14, across * 14, 0 }, head = { 4, 0, 0 },
        hips = { across * 0.08, -0.06, 0 },
    }
end

return {
    XueSheng_sushe_shui = clip(3.6, ASLEEP, {
        { head = { 18, 10, 0 }, mouth = "shut" },
        { head = { 15, 14, 0 }, mouth = "open", shift = { 0, 0.48, 2.2 } },
        fade = 0,
    }),
    XueSheng_sushe_xishou = clip(1.5, merge(AT_COUNTER, { chest = { 14, 0, 0 } }), times(3,
        { r = { 0.17, 2.42, 1.25 }, l = { 0.17, 2.3, 1.02 } },
        { r = { 0.17, 2.3, 1.02 }, l = { 0.17, 2.42, 1.25 } })),
    brush_teeth = clip(1.6, { l = { 0.65, 2.2, 0.6 }, mouth = "grin" }, times(5,
        { r = { 0.45, 3.12, 0.98 }, head = { -4, -4, 0 } },
        { r = { 0.75, 3.12, 0.95 }, head = { -4, 4, 0 } })),
    wash_face = clip(1.6, { chest = { 22, 0, 0 }, eyes = 0 }, sequence({
        times(2, { hands = { 0.2, 2.2, 1.3 }, head = { 6, 0, 0 } }),
        times(2, { hands = { 0.36, 3, 1.55 } }, { hands = { 0.4, 2.7, 1.42 } }),
    })),
    shower = clip(2.8, { eyes = 0, mouth = "open" }, sequence({
        times(3, shampoo(3.85, 3.4), shampoo(3.4, 3.85)),
        times(3, { l = { 1.3, 3.2, 0.3 }, r = { -0.4, 2.5, 0.55 }, chest = { 0, -14, -6 } },
            { l = { 1.3, 3.2, 0.3 }, r = { -0.2, 2, 0.62 }, chest = { 0, -8, -6 } }),
    })),
    XueSheng_dunkeng_2 = clip(2.6, SEATED, sequence({
        { chest = { 8, 0, 0 }, mouth = "frown" },
        times(3, merge(STRAINING, { pelvis = { 0, 0, 2 } }),
            merge(STRAINING, { pelvis = { 0, 0, -2 }, feet = { 0.36, 0.9, 1.1 } })),
        times(2, { chest = { -5, 0, 0 }, head = { -14, 0, 0 }, mouth = "frown" }),
    })),
    load_washer = clip(2, {}, {
        { hands = { 0.4, 2, 0.7 } },
        {
            r = {
                1.1, 1.1, 0.3 }, l = { -0.3, 1.3, 0.8 }, chest = { 30, 45, 0 }, hips = { 0, -0.2, 0,
            },
        },
        { hands = { 0.35, 1.9, 0.8 }, chest = { 8, 0, 0 } },
        {
            hands = {
                0.28, 1.6, 1.3 }, chest = { 22, 0, 0 }, head = { -22, 0, 0 },
                    hips = { 0, -0.2, -0.3,
            },
        },
    }),
    XueSheng_dasao = clip(1.1, { feet = { 0.42, 0, 0 } }, { sweep(1), sweep(-1) }),
    -- Rings the bell in the left hand and shouts through the right.
    Suguan_hanhua = clip(1.2, { r = { 0.55, 3.05, 0.95 }, chest = { 5, 0, 0 } }, times(3,
        { l = { 1.3, 3.1, 0.3 }, l_grip = { -20, 0, -35 }, mouth = "grin", head = { -14, 0, 0 } },
        { l = { 1.25, 2.9, 0.65 }, l_grip = { 45, 0, -20 }, mouth = "open", head = { -9, 0, 0 } })),
}
