-- In class, at the computer and at graduation.
local posing = require("lib.people.posing")

local clip, merge, times, sequence = posing.clip, posing.merge, posing.times, posing.sequence
local AT_COUNTER, AT_DESK, SEATED, HIP = posing.AT_COUNTER, posing.AT_DESK, posing.SEATED,
    posing.HIP

local function keys(height, spread)
    spread = spread or 0.38
    return { r = { spread, 2.32 + height, 1.15 }, l = { spread, 2.32, 1.15 } },
        { r = { spread, 2.32, 1.15 }, l = { spread, 2.32 + height, 1.15 } }
end

local function line_of_writing()
    local poses = {}
    for stroke = 0, 7 do
        poses[stroke + 1] = {
            r = { 0.1 + stroke * 0.07, 2.44, 1.1 + stroke % 2 * 0.17 },
            head = { 10, stroke * 2 - 6, 6 },
        }
    end
    return poses
end

local function chord(across, lifted)
    return {
        r = { 0.5 + across, 2.3 + lifted, 1.1 }, l = { 0.5 - across, 2.55 - lifted, 1.1 },
        chest = { 6, 0, -across * 20 }, head = { -6, 0, -across * 22 },
    }
end

return {
    write = clip(2, merge(AT_DESK, { chest = { 12, 0, 0 }, r_grip = { -15, 0, -20 } }),
        line_of_writing()),
    read = clip(4, merge(SEATED, {
        hands = { 0.55, 2.42, 0.95 }, l_grip = { 30, 0, 0 },
    }), sequence({
        times(3, { head = { 6, -11, 0 } }, { head = { 8, 11, 0 } }),
        { r = { 0.4, 2.85, 1 }, head = { 2, 0, 0 } }, { r = { -0.2, 2.8, 1 }, head = { 2, 0, 0 } },
    })),
    raise_hand = clip(1.6, merge(AT_DESK, { head = { -12, 0, 10 }, mouth = "open" }), times(2,
        { r = { 1.05, 3.95, 0.35 }, chest = { 4, 0, 10 }, hips = { 0, 0.14, 0 } },
        { r = { 1.25, 3.5, 0.4 }, chest = { 4, 0, 5 } })),
    lecture = clip(4, { l = { 0.6, 2.1, 0.65 }, head = { -6, 0, 0 } }, sequence({
        times(2, { r = { 0.8, 2.4, 0.7 }, r_grip = { 35, 20, 0 }, mouth = "open" },
            { r = { 0.85, 2.3, 0.8 }, r_grip = { 60, 20, 0 }, l = { 0.95, 2.4, 0.7 } }),
        times(2, { r = { 1.45, 3, -0.2 }, r_grip = { -30, 0, -35 }, chest = { 0, 25, 0 },
            head = { -10, 30, 0 }, mouth = "open" },
            { r = { 1.45, 2.8, -0.3 }, r_grip = { -45, 0, -45 }, chest = { 0, 25, 0 } }),
    })),
    pour = clip(3, merge(AT_COUNTER, { l = { 0.35, 2.35, 1.05 } }), sequence({
        { r = { 0.7, 2.6, 0.95 } },
        times(2, { r = { 0.35, 3.15, 1.25 }, r_grip = { 0, 0, 105 }, head = { 4, 0, 10 } }),
        { r = { 0.75, 2.6, 0.9 } },
        times(2, { r = { 0.75, 2.5, 0.8 }, l = { 0.55, 2.8, 1.05 }, l_grip = { 0, 0, 18 },
            chest = { -6, 0, 0 }, mouth = "open", eyes = 1.25 }),
    })),
    play_piano = clip(2.4, merge(AT_DESK, { eyes = 0 }), {
        chord(0, 0), chord(0.2, 0.25), chord(0.35, 0), chord(0.2, 0.25),
        chord(0, 0), chord(-0.2, 0.25), chord(-0.35, 0), chord(-0.2, 0.25),
    }),
    sing = clip(2.4, merge(SEATED, { r = { 0.3, 2.6, 0.95 }, r_grip = { -10, 0, 20 }, eyes = 0 }), {
        { l = { 0.9, 2.4, 0.8 }, chest = { 0, 0, -7 }, head = { -10, 0, -6 }, mouth = "open" },
        { l = { 1.3, 2.7, 0.6 }, head = { -12, 0, 0 } },
        { l = { 1.55, 3.1, 0.3 }, chest = { -5, 0, 7 }, head = { -18, 0, 6 }, mouth = "grin" },
        { l = { 1.2, 2.6, 0.6 }, head = { -12, 0, 0 }, mouth = "open" },
    }),
    paint = clip(3, merge(SEATED, { l = { 0.85, 2.1, 0.6 }, r_grip = { 60, 0, 0 } }), sequence({
        times(2, { r = { 0.65, 3.1, 0.95 }, head = { -8, 0, 0 } }, { r = { 0.4, 2.5, 1.1 } }),
        { r = { -0.1, 2.6, 0.75 }, r_grip = { 105, -65, 0 }, head = { 12, -25, 0 } },
        { r = { 0.8, 2.5, 0.6 }, chest = { -8, 0, 0 }, head = { -2, 0, 14 } },
    })),
    type = clip(1.6, merge(AT_DESK, { head = { -8, 0, 0 } }), times(5, keys(0.16))),
    play_game = clip(2.8, merge(AT_DESK, { chest = { 16, 0, 0 }, head = { -16, 0, 0 } }), sequence({
        times(7, keys(0.25, 0.5)),
        times(2, { hands = { 1.15, 3.7, 0.2 }, chest = { -8, 0, 0 }, mouth = "grin", eyes = 0 },
            { hands = { 1.15, 3.3, 0.3 }, chest = { -5, 0, 0 }, mouth = "grin", eyes = 0 }),
    })),

    pose = clip(1.6, { l = HIP, chest = { -4, 0, 3 }, head = { -8, 0, 6 }, mouth = "grin" },
        times(2, { r = { 1.15, 3.6, 0.35 } }, { r = { 1.6, 3.2, 0.35 } })),
    cheer = clip(0.8, { mouth = "grin", eyes = 0 }, {
        { hips = { 0, -0.3, 0 }, hands = { 0.85, 2.1, 0.55 }, chest = { 10, 0, 0 } },
        { shift = { 0, 0.7, 0 }, hands = { 1.25, 3.6, 0.2 }, head = { -14, 0, 0 } },
        { shift = { 0, 1.1, 0 }, hands = { 1.35, 3.6, 0.1 }, head = { -16, 0, 0 },
            feet = { 0.5, 0.45, -0.45 } },
        { shift = { 0, 0.4, 0 }, hands = { 1.4, 3.1, 0.3 }, head = { -8, 0, 0 } },
    }),
}
