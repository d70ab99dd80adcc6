-- Cooking, serving and eating.
local posing = require("lib.people.posing")

local clip, merge, times, sequence = posing.clip, posing.merge, posing.times, posing.sequence
local AT_COUNTER, AT_DESK, HIP = posing.AT_COUNTER, posing.AT_DESK, posing.HIP

local function stirring(x, z)
    return { r = { 0.35 + x, 2.85, 0.85 + z }, chest = { 6, x * 25, 0 } }
end

return {
    eat = clip(1.6, merge(AT_DESK, { l = { 0.35, 2.25, 1.05 } }), {
        { r = { 0.45, 2.75, 1.15 }, r_grip = { 0, 0, 25 }, head = { 6, 0, 0 } },
        { r = { 0.42, 2.62, 1.15 }, r_grip = { 0, 0, 30 }, head = { 8, 0, 0 }, mouth = "open" },
        { r = { 0.62, 2.95, 1.15 }, r_grip = { 0, -10, -12 }, head = { -6, 0, 0 }, mouth = "grin" },
        { r = { 0.7, 2.6, 1 }, head = { -10, 0, 5 }, mouth = "shut", eyes = 0 },
        { r = { 0.7, 2.55, 1 }, head = { -6, 0, -5 }, eyes = 0 },
    }),
    ladle = clip(0.9, AT_COUNTER, {
        { r = { 0.7, 2.5, 0.6 } },
        { r = { 0.6, 2.65, 0.7 }, r_grip = { 35, 10, 0 } },
        { r = { 0.4, 2.8, 1.1 }, r_grip = { -5, -10, 0 } },
        {
            r = { 0.3, 2.8, 1.35 }, r_grip = { 10, -10, 90 }, chest = { 15, -12, 0 },
            mouth = "grin",
        },
        once = true,
    }),
    stir_fry = clip(0.7, merge(AT_COUNTER, { r_grip = { 22, -35, 0 } }), {
        { l = { 0.35, 2.45, 0.7 }, l_grip = { 0, -12, 0 }, r = { 0.6, 2.8, 0.85 } },
        { l = { 0.35, 2.42, 0.95 }, l_grip = { 6, -12, 0 }, r = { 0.45, 2.75, 1.1 } },
        { l = { 0.35, 2.7, 0.75 }, l_grip = { -25, -12, 0 }, r = { 0.8, 2.95, 0.75 },
            chest = { 0, 0, 0 }, hips = { 0, -0.05, 0 } },
    }),
    stir = clip(1, merge(AT_COUNTER, { l = HIP, r_grip = { 32, -15, 0 } }),
        { stirring(0.25, 0), stirring(0, 0.22), stirring(-0.25, 0), stirring(0, -0.15) }),
    knead = clip(1.1, AT_COUNTER, {
        { hands = { 0.5, 2.35, 0.85 }, chest = { 2, 0, 0 } },
        { hands = { 0.5, 2.33, 1.5 }, chest = { 22, 0, 0 }, head = { -8, 0, 0 } },
    }),
    chop = clip(1.5, merge(AT_COUNTER, { l = { 0.4, 2.3, 1.2 } }), times(5,
        { r = { 0.3, 2.5, 0.9 }, r_grip = { 0, -10, 0 }, hips = { 0, -0.03, 0 } },
        { r = { 0.45, 2.95, 0.9 }, r_grip = { -35, -5, 0 } })),
    carve = clip(2.4, { l = { 0.25, 2.4, 1.05 }, r_grip = { -10, -70, 0 }, head = { 8, 0, 0 } },
        sequence({
            times(3, { r = { 0.5, 2.9, 1.05 } }, { r = { 0.42, 2.55, 1.15 } }),
            times(2, { l = { 0.45, 2.75, 1.1 }, r = { 0.8, 2.2, 0.6 }, head = { -4, -12, 12 } }),
        })),
    grill = clip(1.6, merge(AT_COUNTER, {
        l = { 0.4, 2.45, 0.8 }, r = { 0.75, 2.7, 0.75 },
    }), sequence({
        times(2, { r_grip = { -50, -25, 0 } }, { r_grip = { 10, -25, 0 }, r = { 0.7, 2.55, 0.8 } }),
        times(2, { r_grip = { -50, -25, 0 }, l_grip = { -15, 0, 50 } },
            { r_grip = { 10, -25, 0 }, r = { 0.7, 2.55, 0.8 }, l = { 0.4, 2.6, 0.8 } }),
    })),
    shake = clip(1.6, { head = { -8, 0, 10 }, chest = { 0, 22, 0 }, mouth = "grin" }, times(5,
        { r = { 1.1, 3.25, 0.5 }, l = { -0.55, 2.8, 0.75 }, r_grip = { -30, 0, -20 } },
        { r = { 1, 2.7, 0.85 }, l = { -0.55, 2.4, 0.9 }, r_grip = { 25, 0, -10 },
            hips = { 0.05, -0.06, 0 } })),
}
