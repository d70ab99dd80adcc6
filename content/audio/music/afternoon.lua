-- Afternoon: a lazy stroll for vibraphone and clarinet.
local score = require("lib.score")

local VERSE_CHORDS = "Fmaj7 Dm7 Gm7 C7 Am7 Dm7 Gm7 C7"
local VERSE = [[
    . A4 C5 E5 - - C5 - | D5 - F5 - A5 - - . | . G5 F5 D5 - - Bb4 - | C5 - E5 - G5 - - .
    . A5 G5 E5 - - C5 - | F5 - E5 D5 - - A4 - | Bb4 - D5 - F5 - D5 - | E5 - - - - - . . ]]
local CHORUS_CHORDS = "Bbmaj7 C7 Am7 Dm7 Gm7 C7 F Fmaj7"
local CHORUS = [[
    D5 - F5 A5 - - F5 - | G5 - - E5 C5 - . . | C5 - E5 G5 - - E5 - | F5 - - D5 A4 - . .
    Bb4 D5 F5 A5 - G5 F5 D5 | E5 - G5 - Bb5 - G5 E5 | F5 - - - - - . . | . . C5 . A4 . G4 . ]]
local KEYS = { "electric_piano", "234 - - - - - - -", octave = 4, velocity = 48, pan = -0.4 }

return {
    name = "BaiTian2",
    score = score.piece({
        tempo = 100,
        beats = 4,
        swing = 0.22,
        peak = 0.4,
        band = {
            { "bass", "1 - - 3 3 - - 1", octave = 2, velocity = 76 },
            { "guitar", "234 - . 234 - . 234 .", octave = 3, velocity = 54, pan = 0.4 },
            { "drums", "hat . rim hat hat . rim .", velocity = 34 },
        },
        sections = {
            { chords = VERSE_CHORDS, { "vibraphone", VERSE, velocity = 84 } },
            { chords = CHORUS_CHORDS, { "vibraphone", CHORUS, velocity = 84 }, KEYS },
            { chords = VERSE_CHORDS, { "clarinet", VERSE, velocity = 68 }, KEYS },
            {
                chords = CHORUS_CHORDS,
                { "flute", CHORUS, velocity = 64 },
                { "vibraphone", CHORUS, shift = -1, velocity = 60, pan = 0.2 },
                KEYS,
            },
        },
    }),
}
