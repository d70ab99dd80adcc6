-- Morning: a skipping tune for marimba and flute.
local score = require("lib.score")

local OPENING = [[
    E5 - G5 - C6 - G5 - | D5 - G5 - B5 - A5 G5 | A5 - E5 - C5 D5 E5 - | G5 - - - E5 - . .
    F5 - A5 - C6 - A5 - | G5 - E5 - C5 D5 E5 G5 ]]
local QUESTION = OPENING .. "F5 - E5 - D5 - C5 - | D5 - - - . . G4 ."
local ANSWER = OPENING .. "F5 - D5 - B4 - D5 - | C5 - - - - - . ."
local MIDDLE = [[
    A5 - - G5 F5 - A5 - | B5 - - A5 G5 - D5 - | G5 - - F5 E5 - G5 - | A5 - C6 - E5 - . .
    F5 - A5 - D6 - C6 - | B5 - G5 - D5 - F5 - | E5 - G5 - C6 - B5 A5 | G5 - - - F5 - D5 - ]]
local STRINGS = { "strings", "123 - - - - - - -", octave = 4, velocity = 42, pan = 0.3 }

return {
    name = "BaiTian1",
    score = score.piece({
        tempo = 108,
        beats = 4,
        peak = 0.4,
        band = {
            { "bass", "1 - . . 3 - . .", octave = 2, velocity = 78 },
            { "pizzicato", ". . 234 . . . 234 .", octave = 4, velocity = 52, pan = -0.4 },
            { "guitar", "1 3 4 3 2 3 4 3", octave = 3, velocity = 54, pan = 0.4 },
            { "drums", ". shaker", velocity = 40 },
        },
        sections = {
            { chords = "C G Am Em F C Dm7 G", { "marimba", QUESTION, velocity = 92 } },
            { chords = "C G Am Em F C G7 C", { "flute", ANSWER, velocity = 70 } },
            {
                chords = "F G Em Am Dm7 G7 C G7",
                { "clarinet", MIDDLE, shift = -1, velocity = 74 },
                STRINGS,
            },
            {
                chords = "C G Am Em F C G7 C",
                { "flute", ANSWER, velocity = 66 },
                { "glockenspiel", ANSWER, velocity = 44, pan = -0.2 },
                STRINGS,
            },
        },
    }),
}
