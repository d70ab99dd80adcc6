-- Making a scene on the campus.
local posing = require("lib.people.posing")

local clip, times, sequence = posing.clip, posing.times, posing.sequence

local GUARD = { 0.45, 2.6, 0.7 }

local function groove(side, high)
    local up, down = { 1.3, high and 3.6 or 2.6, 0.35 }, { 0.75, 1.8, 0.45 }
    return {
        r = side > 0 and up or down, l = side > 0 and down or up,
        hips = { side * 0.22, high and -0.04 or -0.25, 0 }, chest = { 0, side * 15, side * 10 },
        head = { -10, 0, -side * 10 },
    }
end

return {
    SJSJ_daren = clip(0.9, {
        hands = GUARD, r_foot = { 0.4, 0, -0.3 }, l_foot = { 0.4, 0, 0.3 }, mouth = "wail",
        eyes = 0.6, hips = { 0, -0.15, 0 },
    }, {
        {}, { r = { 0.2, 2.7, 1.7 }, chest = { 12, -30, 0 }, head = { -10, 25, 0 } },
        { hips = { 0, -0.05, -0.15 }, chest = { -10, 0, 0 } },
        { l = { 0.2, 2.7, 1.7 }, chest = { 12, 30, 0 }, head = { -10, -25, 0 } },
    }),
    argue = clip(1.2, { l = posing.HIP, chest = { 10, -10, 0 }, eyes = 0.6 }, times(3,
        { r = { 0.8, 3.05, 1 }, head = { -18, 8, 0 }, mouth = "wail" },
        { r = { 0.55, 2.6, 1.3 }, head = { -8, 8, 0 }, mouth = "frown" })),
    cry = clip(1.8, { eyes = 0, mouth = "wail" }, sequence({
        times(3, { hands = { 0.45, 3.1, 1.15 }, chest = { 8, 0, 0 }, head = { 6, 6, 0 } },
            { hands = { 0.5, 3, 1.2 }, chest = { 12, 0, 0 }, head = { 8, -6, 0 },
                hips = { 0, -0.08, 0 } }),
        times(2, { hands = { 1.1, 1.7, -0.1 }, chest = { -8, 0, 0 }, head = { -22, 0, 0 } }),
    })),
    bellyache = clip(1.4, {
        r = { 0.15, 1.5, 0.55 }, l = { 0.2, 1.75, 0.65 }, feet = { 0.18, 0, 0 }, eyes = 0,
        mouth = "wail",
    }, {
        { hips = { 0.08, -0.2, -0.2 }, chest = { 26, 0, 8 }, head = { -22, 0, 0 } },
        { hips = { -0.08, -0.32, -0.2 }, chest = { 36, 0, -8 }, head = { -22, 0, 0 } },
    }),
    dance = clip(1.1, { feet = { 0.5, 0, 0 }, mouth = "grin" },
        { groove(1, true), groove(1), groove(-1, true), groove(-1) }),
}
