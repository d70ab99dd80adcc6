-- Night: a lullaby in three for music box and harp.
local score = require("lib.score")

local RISE_CHORDS = "G Em C D G Em Am7 D"
local RISE = [[
    B4 - - - D5 - | G5 - - - E5 - | E5 - G5 - E5 C5 | D5 - - - . .
    B4 - D5 - G5 - | B5 - - - G5 - | A5 - G5 - E5 - | F#5 - - - . . ]]
local FALL_CHORDS = "C D Bm Em Am7 D G G"
local FALL = [[
    G5 - - - E5 G5 | A5 - - - F#5 - | F#5 - D5 - B4 - | E5 - - - G5 -
    C5 - E5 - A5 - | F#5 - E5 - D5 - | G5 - - - - - | . . . . . . ]]

return {
    name = "HeiYe",
    score = score.piece({
        tempo = 78,
        beats = 3,
        peak = 0.3,
        band = {
            { "harp", "1 3 4 2 3 4", octave = 4, velocity = 54, pan = 0.35 },
            { "warm_pad", "13 - - - - -", octave = 3, velocity = 46, pan = -0.3 },
        },
        sections = {
            { chords = RISE_CHORDS, { "music_box", RISE, velocity = 78 } },
            { chords = FALL_CHORDS, { "music_box", FALL, velocity = 78 } },
            { chords = RISE_CHORDS, { "piano", RISE, velocity = 58 } },
            {
                chords = FALL_CHORDS,
                { "celesta", FALL, velocity = 62 },
                { "strings", FALL, shift = -1, velocity = 44, pan = -0.2 },
            },
        },
    }),
}
