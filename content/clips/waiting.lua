-- Standing and sitting about. When standing the right hand keeps still, as it may hold a tray.
local posing = require("lib.people.posing")

local clip, times, sequence = posing.clip, posing.times, posing.sequence
local SEATED, AT_DESK, HIP = posing.SEATED, posing.AT_DESK, posing.HIP
local STANDING = { r = { 0.84, 1.45, 0.36 }, head = { -6, 0, 0 } }
local BREATH = { hips = { 0, -0.04, 0 }, chest = { 2, 0, 0 } }
local RIGHT_KICK = { r_foot = { 0.3, 0.95, 1.2 }, head = { -5, 0, 5 } }
local LEFT_KICK = { l_foot = { 0.3, 0.95, 1.2 }, head = { -5, 0, -5 } }

return {
    XueSheng_daiji_01 = clip(2.6, STANDING, { {}, BREATH }),
    -- Looks round.
    XueSheng_daiji_02 = clip(4.5, STANDING, sequence({
        {}, times(2, { head = { -8, 42, 0 }, chest = { 0, 10, 0 } }), BREATH,
        times(2, { head = { -8, -42, 0 }, chest = { 0, -10, 0 } }),
    })),
    -- Taps a foot.
    XueSheng_daiji_03 = clip(2, posing.merge(STANDING, { l = HIP, hips = { -0.06, -0.02, 0 } }),
        times(3, { r_foot = { 0.4, 0, 0.25 }, head = { -3, 0, 5 } },
            { r_foot = { 0.4, 0.18, 0.35 }, head = { -8, 0, 5 } })),
    -- Yawns.
    XueSheng_daiji_04 = clip(5, STANDING, sequence({
        {}, BREATH, {}, BREATH,
        times(2, { l = { 1.25, 3.45, 0.1 }, chest = { -7, 0, -7 }, head = { -16, 0, -6 }, eyes = 0,
            mouth = "open" }),
        BREATH,
    })),
    -- Rocks on the heels.
    XueSheng_daiji_05 = clip(2.2, posing.merge(STANDING, { l = { 0.45, 1.6, -0.5 } }), {
        { turn = { 3, 0, 0 }, head = { -8, 0, 6 } }, { turn = { -3, 0, 0 }, head = { -4, 0, -6 } },
    }),

    XueSheng_zuozhedaiji_01 = clip(4, SEATED, {
        { head = { -6, 0, 0 } }, { chest = { 3, 0, 0 }, head = { -6, 22, 0 } },
        { head = { -6, 0, 0 } }, { chest = { 3, 0, 0 }, head = { -6, -16, 0 } },
    }),
    XueSheng_zuozhedaiji_02 = clip(2, posing.merge(SEATED, { hands = { 0.75, 1.4, 0.1 } }),
        times(2, RIGHT_KICK, LEFT_KICK)),
    -- Chin in hand, drumming on the desk.
    XueSheng_baodao_zhuozhe = clip(2.4,
        posing.merge(AT_DESK, { l = { 0.6, 2.85, 0.75 }, head = { -8, 0, 12 } }),
        times(4, {}, { r = { 0.5, 2.42, 1.05 } })),
    sit_phone = clip(2, posing.merge(SEATED, {
        r = { 0.2, 2.3, 0.95 }, r_grip = { 35, 0, 0 }, head = { 12, 0, 0 },
    }), sequence({
        times(2, { l = { 0.1, 2.45, 0.85 } }, { l = { 0.14, 2.62, 0.92 } }),
        times(2, { l = { 0.3, 2.3, 0.8 }, mouth = "grin", head = { 4, 0, 5 } }),
    })),
    sit_call = clip(2, posing.merge(AT_DESK, {
        r = { 1.05, 3, 0.35 }, r_grip = { -20, 80, 0 }, head = { -8, 0, -10 },
    }), times(2, { mouth = "open" }, { l = { 0.8, 2.6, 0.85 } }, { mouth = "open" }, {})),
    browse = clip(3.6, { l = HIP }, {
        { r = { 0.25, 2.8, 0.85 }, head = { -10, -15, 0 } },
        { r = { 0.6, 3.2, 1.2 }, head = { -16, 12, 0 }, shift = { 0, 0.1, 0 } },
        { r = { 0.3, 2.5, 0.9 }, head = { 8, 5, 8 } },
        { r = { 0, 2.1, 1.35 }, chest = { 18, -15, 0 }, mouth = "open" },
        { r = { 0.3, 2.5, 0.9 }, head = { 8, 0, -8 } },
    }),
}
