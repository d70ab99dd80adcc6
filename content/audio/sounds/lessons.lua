-- Classrooms, offices and the gym.
local score = require("lib.score")
local beats, every, jingle, mix = score.beats, score.every, score.jingle, score.mix

local function swish(seconds, from, to)
    return { wave = "noise", seconds = seconds, pitch = { from, to }, attack = seconds / 2 }
end

local function bounces(times)
    return mix(
        beats(times, { seconds = 0.16, pitch = { 170, 70 } }),
        beats(times, { seconds = 0.2, pitch = { 920, 900 }, gain = 0.12 }),
        beats(times, { wave = "noise", seconds = 0.03, pitch = { 900, 600 }, gain = 0.6 })
    )
end

local function ring(pitch)
    return beats({ 0, 0.6 }, { seconds = 0.4, pitch = { pitch, pitch }, steady = true, pulse = 19 })
end

return {
    HuaXue = {
        seconds = 2.4,
        peak = 0.24,
        layers = mix(
            beats(every(0.11, 2.4, 0.8), { seconds = 0.09, pitch = { 320, 760 } }, 0.35),
            { start = 1.7, seconds = 0.5, pitch = { 3100, 3090 }, gain = 0.5 }
        ),
    },
    ChangGe = {
        seconds = 3.6,
        notes = jingle(0.3, { "voice", "C5 E5 G5 - A5 G5 E5 D5 C5 - . ." }),
    },
    TanGangQin = {
        seconds = 3.6,
        notes = jingle(
            0.225,
            { "piano", "E5 G5 E5 C5 D5 F5 A5 - G5 E5 D5 G5 C5 - - ." },
            { "piano", "C4 - G4 - F3 - C4 - G3 - B3 - C4 - - .", velocity = 62 }
        ),
    },
    QiaoJianPan = {
        seconds = 2,
        peak = 0.22,
        layers = beats(
            every(0.11, 1.7, 0.7),
            { wave = "noise", seconds = 0.035, pitch = { 2800, 1900 }, q = 5 },
            0.25
        ),
    },
    HuaHua = {
        seconds = 2.4,
        peak = 0.18,
        layers = mix(
            beats({ 0, 1.3 }, swish(0.5, 1500, 2400)),
            beats({ 0.6, 0.9, 1.9 }, swish(0.22, 2600, 1900))
        ),
    },
    FanShu = {
        seconds = 2.8,
        peak = 0.2,
        layers = mix(
            beats({ 0, 1.5 }, swish(0.3, 2200, 5200)),
            beats({ 0.28, 1.78 }, { wave = "noise", seconds = 0.07, pitch = { 1500, 900 } })
        ),
    },
    DianHua = { seconds = 2.8, peak = 0.14, layers = mix(ring(1050), ring(1320)) },
    ChuanQi = {
        seconds = 1.5,
        peak = 0.2,
        layers = mix(
            beats({ 0, 0.75 }, swish(0.26, 1100, 1500)),
            beats({ 0.3, 1.05 }, swish(0.34, 950, 620))
        ),
    },
    YongLi = {
        seconds = 2,
        layers = mix(
            { wave = "reed", seconds = 0.55, pitch = { 150, 215 }, attack = 0.3 },
            beats({ 1.1 }, { seconds = 0.3, pitch = { 620, 610 }, gain = 0.5 }),
            beats({ 1.1 }, { seconds = 0.22, pitch = { 1710, 1700 }, gain = 0.3 })
        ),
    },
    PaiQiu = { seconds = 1, peak = 0.4, layers = bounces({ 0, 0.5 }) },
    JinQiu = {
        seconds = 1.4,
        peak = 0.4,
        layers = mix(swish(0.3, 4200, 1800), bounces({ 0.65, 1 })),
        notes = jingle(0.1, { "glockenspiel", ". . . G5 C6 - -" }),
    },
}
