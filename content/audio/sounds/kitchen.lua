-- Cooking and eating.
local score = require("lib.score")
local beats, every, mix = score.beats, score.every, score.mix

local function sizzle(seconds, pitch)
    return { wave = "noise", seconds = seconds, pitch = { pitch, pitch }, q = 0.9, steady = true }
end

local CHOPS = { 0, 0.22, 0.44, 0.66, 0.88, 1.3, 1.52 }
local BITES = { 0.5, 0.78, 1.06, 1.34 }

return {
    QieCai = {
        seconds = 2,
        layers = mix(
            beats(CHOPS, { seconds = 0.09, pitch = { 330, 170 } }, 0.06),
            beats(CHOPS, { wave = "noise", seconds = 0.05, pitch = { 2600, 1400 }, gain = 0.8 })
        ),
    },
    YouZha = {
        seconds = 2.4,
        peak = 0.22,
        layers = mix(
            sizzle(2.4, 5200),
            beats(every(0.07, 2.4, 0.9), { seconds = 0.015, pitch = { 1500, 2600 } }, 0.4)
        ),
    },
    ChaoCai = {
        seconds = 2.4,
        peak = 0.28,
        layers = mix(
            sizzle(2.4, 4000),
            beats({ 0.1, 0.7, 1.3, 1.6 }, {
                wave = "noise",
                seconds = 0.25,
                pitch = { 1500, 2700 },
                q = 14,
                attack = 0.05,
                gain = 3,
            }),
            beats({ 0.3, 1.5 }, { seconds = 0.3, pitch = { 1130, 1120 }, gain = 0.7 })
        ),
    },
    ChiFan = {
        seconds = 2.6,
        peak = 0.25,
        layers = mix(
            beats({ 0, 0.14 }, { seconds = 0.16, pitch = { 2350, 2340 }, gain = 0.6 }, 0.08),
            beats(BITES, { wave = "noise", seconds = 0.13, pitch = { 1300, 600 }, q = 2 }, 0.15),
            beats(BITES, { seconds = 0.1, pitch = { 230, 150 }, attack = 0.02, gain = 0.5 })
        ),
    },
}
