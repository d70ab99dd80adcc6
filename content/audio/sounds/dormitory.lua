-- Washing and sleeping.
local score = require("lib.score")
local beats, every, mix = score.beats, score.every, score.mix

local function water(seconds, pitch)
    return { wave = "noise", seconds = seconds, pitch = { pitch, pitch }, q = 0.8, steady = true }
end

local function drops(gap, seconds, pitch)
    local drop = { seconds = 0.06, pitch = { pitch, pitch * 1.9 }, gain = 0.5 }
    return beats(every(gap, seconds, 0.9), drop, 0.3)
end

local function stroke(from, to)
    return { wave = "noise", seconds = 0.15, pitch = { from, to }, q = 3, attack = 0.06 }
end

return {
    ShuaYa = {
        seconds = 2,
        peak = 0.22,
        layers = mix(
            beats(every(0.3, 1.5), stroke(2600, 3800)),
            beats({ 0.15, 0.45, 0.75, 1.05, 1.35 }, stroke(3600, 2400))
        ),
    },
    XiShou = { seconds = 2, peak = 0.24, layers = mix(water(2, 1700), drops(0.14, 2, 650)) },
    XiZao = {
        seconds = 3,
        peak = 0.2,
        layers = mix(water(3, 3400), water(3, 900), drops(0.3, 3, 1100)),
    },
    XiYiJi = {
        seconds = 2,
        peak = 0.22,
        layers = mix(
            { wave = "reed", seconds = 2, pitch = { 70, 70 }, steady = true, pulse = 2 },
            beats({ 0, 1 }, { wave = "noise", seconds = 1, pitch = { 350, 900 }, attack = 0.4 })
        ),
    },
    DunCeSuo = {
        seconds = 2.2,
        peak = 0.28,
        layers = mix(
            { wave = "noise", seconds = 0.04, pitch = { 2000, 1500 }, q = 5, gain = 2 },
            { wave = "noise", start = 0.1, seconds = 2, pitch = { 1900, 350 }, attack = 0.35 },
            beats({ 1.1, 1.3, 1.5 }, { seconds = 0.12, pitch = { 190, 420 }, gain = 0.4 }, 0.2)
        ),
    },
    ShuiJiao = {
        seconds = 3.6,
        peak = 0.18,
        layers = mix(
            { wave = "reed", seconds = 1.3, pitch = { 78, 96 }, attack = 0.8, pulse = 24 },
            { wave = "noise", start = 1.6, seconds = 1.3, pitch = { 1300, 700 }, attack = 0.3 },
            { start = 1.6, seconds = 1.1, pitch = { 1150, 760 }, attack = 0.25, gain = 0.12 }
        ),
    },
}
