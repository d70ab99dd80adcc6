-- The advert vehicles, rewards and the click.
local score = require("lib.score")
local jingle, mix = score.jingle, score.mix

local FAR = 160

local function rotor(wave, pitch)
    return { wave = wave, seconds = 2, pitch = { pitch, pitch }, steady = true, pulse = 12 }
end

local function gear(start, seconds, from, to)
    return { wave = "reed", start = start, seconds = seconds, pitch = { from, to }, attack = 0.4 }
end

return {
    ZhiShengJi = {
        seconds = 2,
        range = FAR,
        peak = 0.4,
        layers = { rotor("noise", 260), rotor("reed", 48) },
    },
    ChaoPaoQiBu = {
        seconds = 2.4,
        range = FAR,
        peak = 0.45,
        layers = mix(gear(0, 0.9, 55, 170), gear(0.6, 1.8, 100, 270), {
            wave = "noise",
            seconds = 2.2,
            pitch = { 300, 900 },
            attack = 0.8,
            gain = 0.4,
        }),
    },
    PiaoYiShaChe = {
        seconds = 1.5,
        range = FAR,
        peak = 0.35,
        layers = mix(gear(0, 1.4, 190, 60), {
            wave = "noise",
            start = 0.2,
            seconds = 1.1,
            pitch = { 2100, 1500 },
            q = 45,
            attack = 0.3,
            gain = 1.5,
        }),
    },
    LingQuJiangLi = {
        seconds = 1.3,
        peak = 0.5,
        apart = 0,
        notes = jingle(
            0.07,
            { "glockenspiel", "C5 E5 G5 C6 E6 - - -", velocity = 96 },
            { "harp", "C4 G4 C5 E5 G5 - - -" }
        ),
    },
    ShouYiHao = {
        seconds = 1.6,
        peak = 0.5,
        apart = 0,
        notes = jingle(
            0.11,
            { "marimba", "G4 C5 E5 G5 . E5 C6 - - -", velocity = 100 },
            { "celesta", ". . . . . . E6 G6 C7 -" },
            { "pizzicato", "C3 . G3 . . . C4 - - -" }
        ),
    },
    ShouYiCha = {
        seconds = 1.6,
        peak = 0.4,
        apart = 0,
        notes = jingle(0.2, { "muted_trumpet", "G4 F#4 F4 E4 - - ." }),
    },
    click = {
        seconds = 0.12,
        peak = 0.4,
        layers = {
            { seconds = 0.09, pitch = { 620, 1050 } },
            { wave = "noise", seconds = 0.015, pitch = { 3000, 2500 }, gain = 0.3 },
        },
    },
}
